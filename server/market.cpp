/*
 * Keeps the offers in one vector, newest first, and works on it by position, while ids stay
 * stable. add, remove_at and log_sale change memory alone; the caller decides when save_file
 * writes the whole book. An offer with a step is held back from query, expired and live_count
 * until the step is gone. load_file replaces the book when the file parses and raises the next id
 * above the ids it read.
 */
#include "server/market.h"

#include <algorithm>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/utf8.h"

namespace {

constexpr const char* STEPS[] = {"sell", "buy", "cancel", "return"};

bool live(const Record& offer) { return !offer.contains("step"); }

// A stored offer re-read field by field; an offer without id, seller or card is dropped.
std::optional<Record> clean_listing(const Record& raw) {
  if (!raw.is_object()) return std::nullopt;
  Record o = Record::object();
  o["id"] = get_int(raw, "id", 0, 0, INT64_MAX / 2);
  o["seller"] = get_str(raw, "seller", "", 40);
  o["sname"] = get_str(raw, "sname", "", 20);
  o["card"] = get_str(raw, "card", "", 32);
  o["price"] = get_int(raw, "price", 0, 0, 10000000);
  o["ts"] = get_int(raw, "ts", 0, 0, INT64_MAX / 4);
  o["exp"] = get_int(raw, "exp", 0, 0, INT64_MAX / 4);
  if (o["id"].get<int64_t>() < 1 || o["seller"].get<std::string>().empty() ||
      o["card"].get<std::string>().empty())
    return std::nullopt;
  std::string step = get_str(raw, "step", "", 16);
  for (const char* s : STEPS)
    if (step == s) o["step"] = step;
  if (o.contains("step")) {
    o["buyer"] = get_str(raw, "buyer", "", 40);
    o["bname"] = get_str(raw, "bname", "", 20);
    o["why"] = get_str(raw, "why", "", 40);
    o["text"] = get_str(raw, "text", "", 200);
  }
  return o;
}

// Here seller and buyer are display names of up to 20 characters; in an offer, seller is the
// player id.
Record clean_sale(const Record& raw) {
  return Record{{"ts", get_int(raw, "ts", 0, 0, INT64_MAX / 4)},
                {"card", get_str(raw, "card", "", 32)},
                {"price", get_int(raw, "price", 0, 0, 10000000)},
                {"seller", get_str(raw, "seller", "", 20)},
                {"buyer", get_str(raw, "buyer", "", 20)}};
}

}  // namespace

Record Market::cfg() const {
  return Record{{"fee", fee_pct}, {"min", min_price}, {"max", max_price},
                {"per", per_player}, {"total", max_total}, {"days", days}};
}

void Market::set_cfg(const Record& r) {
  fee_pct = get_int(r, "fee", fee_pct, 0, 50);
  min_price = get_int(r, "min", min_price, 1, 1000000);
  // Read without bounds and clamped on the next line, after min_price has its new value: min 500
  // with max 200 gives a max of 500. min_price stops at 1000000, so the clamp's lower bound stays
  // below its upper.
  max_price = get_int(r, "max", max_price, INT64_MIN, INT64_MAX);
  max_price = std::clamp<int64_t>(max_price, min_price, 10000000);
  per_player = get_int(r, "per", per_player, 1, 100);
  max_total = get_int(r, "total", max_total, 10, 20000);
  days = get_int(r, "days", days, 1, 60);
}

// The division rounds the fee down in the seller's favour: at 5 percent a price of 199 pays 9 (995
// / 100) and leaves 190.
int64_t Market::net(int64_t price) const { return price - price * fee_pct / 100; }

int Market::count_of(const std::string& pid) const {
  int n = 0;
  for (const auto& o : _listings)
    if (o["seller"].get<std::string>() == pid) ++n;
  return n;
}

int Market::live_count() const {
  int n = 0;
  for (const auto& o : _listings)
    if (live(o)) ++n;
  return n;
}

// The position holds until the next add or remove_at, since both shift other offers.
int Market::find(int64_t id) const {
  for (size_t i = 0; i < _listings.size(); ++i)
    if (_listings[i]["id"].get<int64_t>() == id) return static_cast<int>(i);
  return -1;
}

Record Market::add(const std::string& pid, const std::string& sname, const std::string& card,
                   int64_t price, int64_t now) {
  // The price range, per_player and max_total are not checked here; applying them is up to the
  // caller. With 7 days, exp lies 604800 seconds after now.
  Record o{{"id", _next_id++}, {"seller", pid}, {"sname", Utf8::cut(sname, 20)}, {"card", card},
           {"price", price}, {"ts", now}, {"exp", now + days * 86400}};
  _listings.insert(_listings.begin(), o);
  return o;
}

Record Market::remove_at(int pos) {
  // pos must be a real position: the -1 that find returns for a missing offer is out of range.
  Record o = _listings[static_cast<size_t>(pos)];
  _listings.erase(_listings.begin() + pos);
  return o;
}

void Market::log_sale(const Record& offer, const std::string& buyer, int64_t now) {
  _sales.insert(_sales.begin(), Record{{"ts", now}, {"card", offer["card"]}, {"price", offer["price"]},
                                       {"seller", offer["sname"]}, {"buyer", Utf8::cut(buyer, 20)}});
  if (_sales.size() > SALES_LOG) _sales.resize(SALES_LOG);
}

// Positions come out highest first so that remove_at can be called in this order: with 5 and 2
// expired, removing 5 leaves 2 where it was.
std::vector<int> Market::expired(int64_t now) const {
  std::vector<int> out;
  for (int i = static_cast<int>(_listings.size()) - 1; i >= 0; --i)
    if (live(_listings[i]) && now >= _listings[i]["exp"].get<int64_t>()) out.push_back(i);
  return out;
}

// Texts are cached and not refreshed, so set_cards belongs before the first query. References into
// a std::map survive later inserts.
const std::string& Market::search_text(const std::string& card) {
  auto it = _search.find(card);
  if (it != _search.end()) return it->second;
  std::string text = _cards ? _cards->search_text(card) : Utf8::lower(card);
  return _search.emplace(card, text).first->second;
}

Record Market::query(const std::string& q, const std::string& sort, int64_t page,
                     const std::string& pid, bool mine) {
  std::string needle = Utf8::lower(Utf8::trim(q));
  // Pointers into _listings avoid copying each offer; they hold because nothing here changes the
  // vector. Without a price sort they keep the book's newest-first order.
  std::vector<const Record*> hits;
  for (const auto& o : _listings) {
    if (!live(o)) continue;
    if (mine && o["seller"].get<std::string>() != pid) continue;
    if (!needle.empty() && search_text(o["card"]).find(needle) == std::string::npos) continue;
    hits.push_back(&o);
  }
  auto by_id_desc = [](const Record* a, const Record* b) {
    return (*a)["id"].get<int64_t>() > (*b)["id"].get<int64_t>();
  };
  if (sort == "cheap" || sort == "dear") {
    bool cheap = sort == "cheap";
    std::stable_sort(hits.begin(), hits.end(), [&](const Record* a, const Record* b) {
      int64_t pa = (*a)["price"], pb = (*b)["price"];
      if (pa != pb) return cheap ? pa < pb : pa > pb;
      return by_id_desc(a, b);
    });
  }
  int64_t total = static_cast<int64_t>(hits.size());
  // 41 offers at 20 a page give 60 / 20 = 3 pages. An empty result still counts one page, which
  // keeps the clamp below valid, and a page past the end shows the last one.
  int64_t pages = std::max<int64_t>(1, (total + PAGE - 1) / PAGE);
  page = std::clamp<int64_t>(page, 0, pages - 1);
  Record list = Record::array();
  for (int64_t i = page * PAGE; i < std::min<int64_t>(total, (page + 1) * PAGE); ++i) {
    const Record& o = *hits[static_cast<size_t>(i)];
    list.push_back(Record{{"id", o["id"]}, {"card", o["card"]}, {"price", o["price"]},
                          {"seller", o["sname"]}, {"exp", o["exp"]},
                          {"mine", o["seller"].get<std::string>() == pid}});
  }
  return Record{{"list", list}, {"total", total}, {"page", page}, {"pages", pages}};
}

std::string Market::save_file() {
  if (_path.empty()) return "";
  if (_frozen) return "the market file could not be read or moved aside";
  Record file{{"cfg", cfg()}, {"next", _next_id}, {"listings", Record::array()},
              {"sales", Record::array()}};
  for (const auto& o : _listings) file["listings"].push_back(o);
  for (const auto& s : _sales) file["sales"].push_back(s);
  return AtomicFile::write(_path, dump_record(file));
}

std::string Market::load_file() {
  _frozen = false;
  if (_path.empty() || !Files::exists(_path)) return "";
  std::string text;
  std::string why = Files::read(_path, text);
  auto rec = why.empty() ? parse_object(text) : std::nullopt;
  if (!rec) {
    // Kept aside before anything can replace it; if even that fails, nothing is written.
    if (AtomicFile::move_aside(_path).empty()) _frozen = true;
    return why.empty() ? "unreadable" : why;
  }
  set_cfg(get_obj(*rec, "cfg"));
  _next_id = get_int(*rec, "next", 1, 1, INT64_MAX / 4);
  _listings.clear();
  _sales.clear();
  for (const auto& raw : get_arr(*rec, "listings", MAX_LISTINGS)) {
    auto o = clean_listing(raw);
    if (!o || find((*o)["id"]) >= 0) continue;
    // A stored next of 5 beside an offer 9 becomes 10, so a stale counter can't give an id twice.
    _next_id = std::max(_next_id, (*o)["id"].get<int64_t>() + 1);
    _listings.push_back(*o);
  }
  for (const auto& raw : get_arr(*rec, "sales", SALES_LOG))
    if (raw.is_object()) _sales.push_back(clean_sale(raw));
  return "";
}

// Tag 'b' on offer 7 created at 500 gives "b7.500". Mailbox::claim_key builds the same form with
// "m", so that tag would mix the two kinds of key.
std::string Market::op_key(char tag, const Record& offer) {
  // Appended piece by piece: the chain of + trips a false -Wrestrict of GCC 12.
  std::string key(1, tag);
  key += std::to_string(get_int(offer, "id", 0, 0, INT64_MAX));
  key += '.';
  key += std::to_string(get_int(offer, "ts", 0, 0, INT64_MAX));
  return key;
}
