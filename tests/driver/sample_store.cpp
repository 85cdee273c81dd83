/*
 * Serves made-up packets by composing their JSON and XML as text and putting it on the test
 * server. The constructor points the app's store address at this server and encodes the one
 * picture that all icons and the banner share. `stock` publishes each packet and then the list
 * that names them. `publish` can also be called alone, to serve a single packet with other files
 * or questions.
 */
#include "driver/sample_store.h"

#include <algorithm>

#include "driver/sample_data.h"
#include "frame/addresses.h"
#include "packets/store_list.h"
#include "platform/gfx/image.h"
#include "platform/runtime_config.h"

namespace lumora::test {
namespace {

// Elements must be finished JSON and not empty: the comma depends on whether the list has any text
// yet.
void append(std::string& list, const std::string& element) {
  list += (list.empty() ? "" : ",") + element;
}

std::string nameOf(int number) {
  return "Paket " + std::to_string(number);
}

}  // namespace

std::filesystem::path servedDirectory() {
  // `canonical` follows symbolic links, so the parent is that of the real assets directory. It
  // throws if there is none.
  return std::filesystem::canonical(programDirectory() / "assets").parent_path() / "server";
}

SampleStore::SampleStore(std::filesystem::path directory) : TestServer(std::move(directory)) {
  addresses().store = url();
  Image cover(240, 340);
  std::ranges::fill(cover.pixels, Pixel{40, 120, 200, 255});
  picture_ = encodePng(cover);
}

void SampleStore::stock(int packets, const std::vector<std::vector<int>>& categories,
                        const std::string& version) {
  std::string items;
  for (int number = 0; number < packets; ++number) {
    publish(number, version);
    append(items,
           StoreItemJson({manifest(number), nameOf(number), "Bu Guru", version, icon(number)}));
  }
  std::string rows;
  // The categories {{0, 2}, {1}} become "Rak 0" with the items [0,2] and "Rak 1" with [1]. The
  // numbers are written as given, so they should be below `packets`.
  for (int row = 0; row < std::ssize(categories); ++row) {
    std::string indices;
    for (const int index : categories[row]) append(indices, std::to_string(index));
    append(rows, R"({"name":"Rak )" + std::to_string(row) + R"(","items":[)" + indices + "]}");
  }
  put("banner.png", picture_);
  put(kStoreListFile,
      R"({"spotlight":{"bg":"banner.png"},"datasoal":[)" + items + R"(],"list":[)" + rows + "]}");
}

void SampleStore::publish(int number, const std::string& version,
                          const std::vector<std::string>& files, const VariantList& questions) {
  std::string assets;
  // The further files are only named in the manifest here, and nothing is put on the server for
  // them. Their names go in unescaped, so they must not contain quotes or backslashes.
  for (const std::string& file : files) append(assets, '"' + file + '"');
  put(manifest(number), R"({"version":")" + version + R"(","plist":")" + packet(number) +
                            R"(","icon":")" + icon(number) + R"(","assets":[)" + assets + "]}");
  put(icon(number), picture_);
  // An empty list stands for the three sample questions, so a packet without questions cannot be
  // asked for. "ujian_soal" below follows the number of questions but is never under 3: ten
  // questions give 10, one gives 3.
  const VariantList data = questions.empty() ? sampleQuestions(3) : questions;
  put(packet(number), toPropertyList(VariantMap{{"nama_mapel", nameOf(number)},
                                                {"penulis", "Bu Guru"},
                                                {"icon", icon(number)},
                                                // A try-out takes them all.
                                                {"ujian_soal", std::max<int>(3, std::ssize(data))},
                                                {"ujian_waktu", 5},
                                                {"data_soal", data}}));
}

}  // namespace lumora::test
