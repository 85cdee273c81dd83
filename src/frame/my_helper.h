#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace lumora {

class Node;
class Sprite;

/// Which kind of screen was left, by which the next one chooses how to come in.
enum PrevScene : int {
  kFromPackets = -2,  ///< The packet list and the submission form.
  kFromSettings = -1,
  kFromLaunch = 0,
  kFromMainMenu = 1,
  kFromList = 2,    ///< The hub, the try-out's lists, the review, the reports, the game chooser.
  kFromLevels = 3,  ///< Also the results and the certificate.
  kFromGrid = 4,    ///< Also the timed test.
  kFromPractice = 5,
};

/// Per class, per level, per question: 1 when it has been answered right, else 0.
using ProgressTable = std::vector<std::vector<std::vector<int>>>;

/// The small tools that every screen uses, and the choices that one screen hands to the next.
class MyHelper {
 public:
  MyHelper() = delete;

  static inline int stage = 0;  ///< The chosen class or try-out of the catalogue.
  static inline int level = 0;  ///< Its chosen level or subject.
  static inline int soal = 0;   ///< The question that the practice screen opens.
  static inline PrevScene prevScene = kFromLaunch;
  static inline std::string nama_ujian;
  static inline std::string title_piagam_ujian;

  /// Where the background pattern stands; shared, so that it runs on from screen to screen.
  static inline float tx = 0;
  static inline float ty = 0;

  /// The design in force, and the margins by which the visible area exceeds it on each side.
  static inline Size DesignResolutionSize;
  static inline float AddX = 0;
  static inline float AddY = 0;

  static inline std::atomic<bool> isOnline = false;
  static inline ProgressTable data_score;
  static inline std::map<std::string, std::string> nama_pendek;

  // --- Numbers and texts.

  static std::string ToString(int number);
  /// At most six significant digits, without trailing zeros.
  static std::string ToString(float number);
  static std::string ToStringChar(const char* text);
  /// The last `width` digits, filled up with zeros.
  static std::string ToDigits(int number, int width);
  /// "hh:mm:ss"
  static std::string ToTime(float seconds);
  /// A delimiter at the very end gives no empty last piece.
  static std::vector<std::string> split(std::string_view text, char delimiter);
  static void split(std::string_view text, char delimiter, std::vector<std::string>& pieces);
  static void find_and_replace(std::string& text, std::string_view from, std::string_view to);
  /// "d/m/y" as a number that grows with the date.
  static int DateToInt(std::string_view date);
  static int CharToInt(char letter) { return letter - 'a'; }
  static char IntToChar(int index) { return static_cast<char>('a' + index); }

  /// Cuts a text to a width, between characters, and marks the cut with "...".
  static std::string ToShort(const std::string& text, int fontSize, int maxWidth);
  /// Shortens a name to a width by whole words and an initial.
  static std::string ToNamaPendek(const std::string& name, int fontSize, int maxWidth);
  /// The same by length instead of width.
  static std::string ToNamaPendek(const std::string& name);

  // --- Coordinates. Layouts are written from the top left of the design, with y downwards.

  static void SetDesignResolutionSize(Size design);
  static void SetDesignResolutionSize(Size design, Size visible);
  /// A point of the design, on the screen.
  static Vec2 ToNormal(float x, float y);
  static Vec2 ToNormal(Vec2 point) { return ToNormal(point.x, point.y); }
  /// A point from the top left of a node of that size, in the node.
  static Vec2 ToNormal(float x, float y, Size size) { return {x, size.height - y}; }
  static Vec2 ToNormal(Vec2 point, Size size) { return ToNormal(point.x, point.y, size); }
  static Vec2 ToNormalLandscape(float x, float y, Size size);
  static Vec2 ToNormalLandscape(Vec2 point, Size size);
  static Vec2 ToNodeSpace(const Node& node, Vec2 point);
  static Vec2 ToWorldSpace(const Node& node, Vec2 point);
  /// By `angle` radians, counter-clockwise.
  static Vec2 Rotate(Vec2 point, float angle, Vec2 centre);
  static bool get_line_intersection(float x0, float y0, float x1, float y1, float x2, float y2,
                                    float x3, float y3);

  // --- Nodes and links.

  /// Stops the actions of everything below `node`; its own go on.
  static void StopAllChildAction(const Node& node);
  static void SpriteToGray(Sprite* sprite);
  static void Rate(const std::string& package);
};

}  // namespace lumora
