// The game's entry point. Until the stage and the screens exist this opens the 1280×720
// window with the game's name, so `./run` shows that the build works.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("orvande");
  QLabel window("Orvande");
  window.setAlignment(Qt::AlignCenter);
  window.resize(1280, 720);
  window.setWindowTitle("Orvande");
  window.show();
  return app.exec();
}
