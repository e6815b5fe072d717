#pragma once

#include <optional>
#include <string>

#include "engine/image.h"
#include "lib_ads/mediation.h"

namespace quillbee::lib_ads {

// The maker's own banner, which holds the strip until a network fills it. A service tells which picture to show
// and where a touch on it leads.
class HouseBanner : public Owner {
 public:
  explicit HouseBanner(Mediation& mediation) : Owner(mediation.engine), mediation_(mediation) {}

  // At an edge of the screen, `anchors::top` or `anchors::bottom`, as soon as its picture is there.
  void show(Point edge);
  void remove() { tivoro_banner_.destroy(); }

 private:
  struct Data {
    std::string name;  // of the picture, before its orientation and suffix
    std::string url;   // without the scheme
  };

  static std::optional<Data> read_data(const Json& record);

  std::string service_url(std::string_view path) const;
  std::string suffix() const;
  bool wanted() const;
  void refresh_data();
  void place();
  void download(const std::string& file);
  void add_picture(const FilePath& file);
  void follow_link(const std::string& url);

  Mediation& mediation_;
  Point edge_;
  std::optional<Data> data_;
  bool download_tried_ = false;  // since the last refresh
  Ref<Image> tivoro_banner_;
};

}  // namespace quillbee::lib_ads
