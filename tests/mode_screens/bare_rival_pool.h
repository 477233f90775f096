#pragma once
// BareRivalPool: a test card database over a resource root like the packaged one but without
// the rival deck pool (data/survival.json), installed for the life of the object; the
// previous database comes back when it ends.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "cards/card_db.h"
#include "modes/survival.h"

class BareRivalPool {
 public:
  BareRivalPool(std::shared_ptr<CardDB> real, const std::string& user_root) : _real(real) {
    const QDir src(QString::fromStdString(real->resource_root()));
    for (const QString& e : src.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (e != "data") QFile::link(src.filePath(e), _res.filePath(e));
    QDir(_res.path()).mkdir("data");
    const QDir data(src.filePath("data"));
    for (const QString& e : data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (e != "survival.json") QFile::link(data.filePath(e), _res.filePath("data/" + e));
    _bare = std::make_shared<CardDB>(_res.path().toStdString(), user_root);
    _bare->set_custom_enabled(false);
    _bare->load_all();
    CardDB::install(_bare);
    Survival::reset();
  }
  ~BareRivalPool() {
    CardDB::install(_real);
    Survival::reset();
  }

 private:
  QTemporaryDir _res;
  std::shared_ptr<CardDB> _real, _bare;
};
