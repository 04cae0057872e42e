/*
 * Turns one mission's trace into the text of an SVG picture. A Canvas works out the area to show
 * from the recorded points, derives from it how many metres a pixel covers, then appends the
 * header, the map and the legend to one string. The map is a nested svg element measured in
 * metres, while the header and legend are in pixels, so mark sizes inside the map are multiplied
 * by px_. Marks written later lie over earlier ones, so the order of the write calls matters.
 */
#include "trace/trace_svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace fivezones::trace {
namespace {

// The picture's layout, pixels: the map on the left under the title, the legend on the right.
constexpr float map_width = 960.0f;
constexpr float map_height = 720.0f;
constexpr float header = 64.0f;
constexpr float legend_width = 320.0f;
// Metres kept around what was recorded; at least this, or a twentieth of the larger side.
constexpr float least_margin = 5.0f;

// Ties a recorded kind to its legend text and colour. The kind must match the recorded string
// exactly, case included.
struct KindStyle {
  std::string_view kind;
  std::string_view label;
  std::string_view colour;
};

// The order is that of the legend rows. A kind without an entry is still drawn, in unknown_colour,
// but gets no legend row.
constexpr std::array<KindStyle, 8> enemy_styles{{
    {"Gun", "gunman", "#d62728"},
    {"Melee", "melee stickman", "#ff7f0e"},
    {"MeleeSword", "sword stickman", "#8c564b"},
    {"MeleeKnight", "knight", "#9467bd"},
    {"Alien", "alien", "#17becf"},
    {"Zombie", "zombie", "#2ca02c"},
    {"Spider", "spider", "#e377c2"},
    {"Dummy", "training dummy", "#bcbd22"},
}};

// These kinds must differ from those in enemy_styles, because colour_of searches both tables,
// enemies first, and takes the first match.
constexpr std::array<KindStyle, 5> pickup_styles{{
    {"weapon", "weapon taken", "#303030"},
    {"health", "health taken", "#e41a1c"},
    {"food", "food eaten", "#ff9900"},
    {"gold", "gold collected", "#d4a017"},
    {"animal", "animal saved", "#8e44ad"},
}};

constexpr std::string_view player_colour = "#1f4fd6";
constexpr std::string_view unknown_colour = "#555555";

// The map's y of a world z: north up, so z runs the other way (and 0 stays 0, not -0).
float up(float z) {
  return 0.0f - z;
}

std::string_view colour_of(std::string_view kind) {
  for (const auto& styles :
       {std::span<const KindStyle>(enemy_styles), std::span<const KindStyle>(pickup_styles)}) {
    for (const KindStyle& style : styles) {
      if (style.kind == kind) return style.colour;
    }
  }
  return unknown_colour;
}

// Ground lies flat; low cover and tall cover are shaded darker.
std::string_view shade_of(float top) {
  // Both limits are inclusive: a top of 1.5 is still low cover, 1.6 is tall. The legend spells out
  // the 1.5 m limit itself, so its label must change along with this one.
  if (top <= 0.2f) return "#e3e8d6";
  if (top <= 1.5f) return "#c2bba4";
  return "#948d7c";
}

// The part of the ground the picture shows, metres: what happened, or the ground alone.
struct View {
  float min_x = 0.0f;
  float min_z = 0.0f;
  float max_x = 0.0f;
  float max_z = 0.0f;
  bool any = false;

  void add(const TracePoint& p) {
    // The first point sets both ends; starting from the zeros would pull the origin into the view,
    // and a play between x 100 and 140 would span 0 to 140.
    if (!any) {
      min_x = max_x = p.x;
      min_z = max_z = p.z;
      any = true;
    }
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_z = std::min(min_z, p.z);
    max_z = std::max(max_z, p.z);
  }
};

// Static shapes count only when there is no path point, pickup or objective, so a large ground
// does not shrink the play to a small spot.
View view_of(const MissionTrace& trace) {
  View view;
  for (const TraceLife& life : trace.lives)
    std::for_each(life.path.begin(), life.path.end(), [&](auto& p) { view.add(p); });
  for (const TraceEnemy& enemy : trace.enemies)
    std::for_each(enemy.path.begin(), enemy.path.end(), [&](auto& p) { view.add(p); });
  for (const TracePickup& pickup : trace.pickups)
    view.add(pickup.at);
  if (trace.objective_at) view.add(*trace.objective_at);
  if (!view.any) {
    for (const TraceShape& shape : trace.shapes) {
      for (const TracePoint& p : shape.outline)
        view.add(p);
      if (shape.outline.empty()) {
        // Two opposite corners of the circle's bounding square are enough: centre (10, 4) with
        // radius 3 adds (7, 1) and (13, 7).
        view.add({shape.centre.x - shape.radius, shape.centre.z - shape.radius});
        view.add({shape.centre.x + shape.radius, shape.centre.z + shape.radius});
      }
    }
  }
  // With nothing recorded the origin stands in, and the margin turns it into a view of 10 by 10 m.
  if (!view.any) view.add({0.0f, 0.0f});
  // The margin also keeps the view from having no width or height, which would make px_ zero for a
  // player who never moved. A play of 200 by 80 m gets 200 / 20 = 10 m on each side; one 40 m
  // across gets the minimum of 5 m.
  const float margin =
      std::max(least_margin, std::max(view.max_x - view.min_x, view.max_z - view.min_z) / 20.0f);
  view.min_x -= margin;
  view.min_z -= margin;
  view.max_x += margin;
  view.max_z += margin;
  return view;
}

// Writes the picture; `px` is the map's metres per pixel, so that marks keep their size on screen.
class Canvas {
 public:
  // Keeps a reference to the trace, which must outlive the Canvas.
  explicit Canvas(const MissionTrace& trace) : trace_(trace), view_(view_of(trace)) {
    // The larger ratio wins so that both sides fit, matching how SVG scales a viewBox by default.
    // A view of 96 by 36 m gives 96 / 960 = 0.1 and 36 / 720 = 0.05, so a pixel covers 0.1 m and
    // space is left above and below.
    px_ = std::max((view_.max_x - view_.min_x) / map_width, (view_.max_z - view_.min_z) / map_height);
  }

  // Good for one call, since the finished text is moved out of out_ at the end.
  std::string write() {
    out_ += fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" "
        "height=\"{1}\" viewBox=\"0 0 {0} {1}\" font-family=\"sans-serif\">\n",
        map_width + legend_width, header + map_height);
    out_ += fmt::format("<title>{}</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n",
                        TraceSvg::escape(title()));
    write_header();
    // North up: the map's y runs south, so every z is written negated.
    out_ += fmt::format(
        "<svg class=\"map\" x=\"0\" y=\"{}\" width=\"{}\" height=\"{}\" viewBox=\"{:.2f} {:.2f} {:.2f} "
        "{:.2f}\">\n"
        "<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\" fill=\"#f6f3ec\"/>\n",
        header, map_width, map_height, view_.min_x, -view_.max_z, view_.max_x - view_.min_x,
        view_.max_z - view_.min_z, view_.min_x, -view_.max_z, view_.max_x - view_.min_x,
        view_.max_z - view_.min_z);
    // Painted from bottom to top: ground, paths, then pickups, kills and the objective, so that
    // these marks are not hidden under a path.
    write_shapes();
    write_enemies();
    write_player();
    write_pickups();
    write_kills();
    write_objective();
    out_ += "</svg>\n";
    write_legend();
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  // Returns plain text, which the callers escape. Mission "0_2", won and without an objective
  // text, reads "fivezones trace: mission 0_2, won"; "level 3" gets no "mission " before it.
  std::string title() const {
    if (trace_.mission.empty()) return "fivezones trace: scene " + trace_.scene + ", no mission played";
    std::string title =
        "fivezones trace: " + (trace_.mission.starts_with("level") ? "" : std::string("mission ")) +
        trace_.mission;
    if (!trace_.objective.empty()) title += " \"" + trace_.objective + "\"";
    return title + ", " + trace_.result;
  }

  // True counts the dead whose killed_by is not "other", so "despawned" is included with "player";
  // false counts the "other" ones. Enemies still alive are in neither number.
  int kills(bool by_player) const {
    return static_cast<int>(
        std::count_if(trace_.enemies.begin(), trace_.enemies.end(),
                      [&](const TraceEnemy& e) { return e.died && (e.killed_by != "other") == by_player; }));
  }

  void write_header() {
    out_ += fmt::format("<text class=\"title\" x=\"12\" y=\"26\" font-size=\"20\">{}</text>\n",
                        TraceSvg::escape(title()));
    out_ += fmt::format(
        "<text x=\"12\" y=\"50\" font-size=\"14\" fill=\"#444444\">{}</text>\n",
        TraceSvg::escape(fmt::format("scene {}; {} play{}, {:.1f} s of game time; {} kills, {} other deaths; "
                                     "north is up, {:.2f} m a pixel",
                                     trace_.scene, trace_.plays, trace_.plays == 1 ? "" : "s",
                                     trace_.game_seconds, kills(true), kills(false), px_)));
  }

  // The points (1, 2) and (3.5, -4) become "1.0,-2.0 3.5,4.0": one decimal, with z negated.
  static std::string points(const std::vector<TracePoint>& path) {
    std::string text;
    for (const TracePoint& p : path)
      text += fmt::format("{}{:.1f},{:.1f}", text.empty() ? "" : " ", p.x, up(p.z));
    return text;
  }

  // Sorts pointers, so the const trace keeps its order; shapes with equal tops stay in the order
  // they were recorded.
  void write_shapes() {
    std::vector<const TraceShape*> shapes;
    for (const TraceShape& shape : trace_.shapes)
      shapes.push_back(&shape);
    // Lower first, so that cover is drawn over the ground it stands on.
    std::stable_sort(shapes.begin(), shapes.end(), [](auto* a, auto* b) { return a->top < b->top; });
    out_ += "<g class=\"ground\" stroke=\"#6f6a5c\" stroke-width=\"" + fmt::format("{:.3f}", px_) + "\">\n";
    for (const TraceShape* shape : shapes) {
      const std::string title = "<title>" + TraceSvg::escape(shape->name) + "</title>";
      if (shape->outline.empty()) {
        out_ += fmt::format("<circle cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.2f}\" fill=\"{}\">{}</circle>\n",
                            shape->centre.x, up(shape->centre.z), shape->radius, shade_of(shape->top), title);
      } else {
        out_ += fmt::format("<polygon points=\"{}\" fill=\"{}\">{}</polygon>\n", points(shape->outline),
                            shade_of(shape->top), title);
      }
    }
    out_ += "</g>\n";
  }

  void write_enemies() {
    out_ += "<g class=\"enemies\" fill=\"none\">\n";
    for (const TraceEnemy& enemy : trace_.enemies) {
      const std::string_view colour = colour_of(enemy.kind);
      if (enemy.path.size() > 1) {
        out_ += fmt::format(
            "<polyline points=\"{}\" stroke=\"{}\" stroke-width=\"{:.3f}\" stroke-opacity=\"0.6\"/>\n",
            points(enemy.path), colour, px_);
      }
      // Requires at least one point in the path, as write_kills does for the last one: front() and
      // back() need a vector that is not empty.
      const TracePoint& spawn = enemy.path.front();
      out_ += fmt::format(
          "<circle class=\"spawn\" data-kind=\"{}\" cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.3f}\" fill=\"{}\">"
          "<title>{} {} first seen</title></circle>\n",
          TraceSvg::escape(enemy.kind), spawn.x, up(spawn.z), 2.5f * px_, colour,
          TraceSvg::escape(enemy.kind), TraceSvg::escape(enemy.name));
    }
    out_ += "</g>\n";
  }

  void write_player() {
    out_ += fmt::format("<g class=\"player\" fill=\"none\" stroke=\"{}\">\n", player_colour);
    for (std::size_t i = 0; i < trace_.lives.size(); ++i) {
      const TraceLife& life = trace_.lives[i];
      // A life without points draws nothing but still uses up its number, so data-life stays its
      // place in the record, counted from 1.
      if (life.path.empty()) continue;
      out_ += fmt::format(
          "<polyline class=\"life\" data-life=\"{}\" points=\"{}\" stroke-width=\"{:.3f}\" "
          "stroke-linejoin=\"round\"/>\n",
          i + 1, points(life.path), 2.0f * px_);
      out_ += fmt::format(
          "<circle class=\"start\" cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.3f}\" fill=\"#ffffff\" "
          "stroke-width=\"{:.3f}\"><title>life {} starts</title></circle>\n",
          life.path.front().x, up(life.path.front().z), 4.0f * px_, 2.0f * px_, i + 1);
      if (life.died) {
        // The last point kept stands for the place of death. The square's corner is set back by
        // half its side of 8 px_ to centre it there.
        const TracePoint& end = life.path.back();
        out_ += fmt::format(
            "<rect class=\"player-death\" data-x=\"{:.2f}\" data-z=\"{:.2f}\" x=\"{:.2f}\" y=\"{:.2f}\" "
            "width=\"{:.3f}\" height=\"{:.3f}\" fill=\"#000000\"><title>the player died</title></rect>\n",
            end.x, end.z, end.x - 4.0f * px_, up(end.z) - 4.0f * px_, 8.0f * px_, 8.0f * px_);
      }
    }
    out_ += "</g>\n";
  }

  void write_pickups() {
    out_ += "<g class=\"pickups\" stroke=\"#000000\" stroke-width=\"" + fmt::format("{:.3f}", 0.5f * px_) +
            "\">\n";
    // Half the diamond's width and height. The path starts at the top corner and takes relative
    // steps to the right, bottom and left ones.
    const float r = 4.0f * px_;
    for (const TracePickup& pickup : trace_.pickups) {
      const std::string what = pickup.detail.empty() ? pickup.kind : pickup.kind + " " + pickup.detail;
      out_ += fmt::format(
          "<path class=\"pickup\" data-kind=\"{}\" data-x=\"{:.2f}\" data-z=\"{:.2f}\" data-time=\"{:.1f}\" "
          "d=\"M{:.2f} {:.2f} l{:.3f} {:.3f} l{:.3f} {:.3f} l{:.3f} {:.3f} z\" fill=\"{}\"><title>{} at "
          "{:.1f} s</title></path>\n",
          TraceSvg::escape(pickup.kind), pickup.at.x, pickup.at.z, pickup.time, pickup.at.x,
          up(pickup.at.z) - r, r, r, -r, r, -r, -r, colour_of(pickup.kind), TraceSvg::escape(what),
          pickup.time);
    }
    out_ += "</g>\n";
  }

  void write_kills() {
    out_ += "<g class=\"kills\" fill=\"none\">\n";
    // Reach of the cross from its centre: the group is translated to the place of death, so both
    // strokes run between corners at -r and r.
    const float r = 4.0f * px_;
    for (const TraceEnemy& enemy : trace_.enemies) {
      if (!enemy.died) continue;
      const TracePoint& at = enemy.path.back();
      // The same split as in kills(), so the bold crosses add up to the header's number of kills.
      // A "despawned" enemy has the class "kill" too, and only its title and data-by tell it
      // apart.
      const bool counted = enemy.killed_by != "other";
      out_ += fmt::format(
          "<g class=\"{}\" data-kind=\"{}\" data-by=\"{}\" data-x=\"{:.2f}\" data-z=\"{:.2f}\" "
          "data-time=\"{:.1f}\" "
          "transform=\"translate({:.2f} {:.2f})\"><title>{} {} {} at {:.1f} s</title>"
          "<path d=\"M{:.3f} {:.3f} L{:.3f} {:.3f} M{:.3f} {:.3f} L{:.3f} {:.3f}\" stroke=\"{}\" "
          "stroke-width=\"{:.3f}\"/></g>\n",
          counted ? "kill" : "death", TraceSvg::escape(enemy.kind), enemy.killed_by, at.x, at.z,
          enemy.death_time, at.x, up(at.z), TraceSvg::escape(enemy.kind), TraceSvg::escape(enemy.name),
          enemy.killed_by == "player" ? "killed by the player"
          : counted                   ? "removed far away"
                                      : "died",
          enemy.death_time, -r, -r, r, r, -r, r, r, -r, colour_of(enemy.kind), (counted ? 2.5f : 1.0f) * px_);
    }
    out_ += "</g>\n";
  }

  void write_objective() {
    if (!trace_.objective_at) return;
    // The text starts 10 px_ to the right of the centre to clear the circle's radius of 7 px_. Its
    // font size is in metres as well, hence the factor.
    const TracePoint& at = *trace_.objective_at;
    out_ += fmt::format(
        "<g class=\"objective\" data-x=\"{:.2f}\" data-z=\"{:.2f}\" data-time=\"{:.1f}\"><title>objective "
        "met at {:.1f} s</title>"
        "<circle cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.3f}\" fill=\"#ffd700\" stroke=\"#000000\" "
        "stroke-width=\"{:.3f}\"/>"
        "<text x=\"{:.2f}\" y=\"{:.2f}\" font-size=\"{:.3f}\">objective met, {:.1f} s</text></g>\n",
        at.x, at.z, trace_.objective_time, trace_.objective_time, at.x, up(at.z), 7.0f * px_, px_,
        at.x + 10.0f * px_, up(at.z) + 4.0f * px_, 13.0f * px_, trace_.objective_time);
  }

  // One legend row: a sample mark and its meaning.
  void legend_row(float& y, const std::string& mark, std::string_view label) {
    // The mark is ready markup and goes in as it is; only the label is escaped. The group moves
    // the origin to the row, so marks are drawn around (0, 0).
    out_ += fmt::format(
        "<g transform=\"translate({} {:.0f})\">{}<text x=\"22\" y=\"5\" font-size=\"13\">{}</text></g>\n",
        map_width + 20.0f, y, mark, TraceSvg::escape(label));
    y += 20.0f;
  }

  // Stands outside the nested map, so its sizes are plain pixels. At most 5 + 8 + 5 + 3 = 21 rows,
  // 20 pixels apart from y 102, put the last at 502, inside the height of 784.
  void write_legend() {
    out_ += fmt::format("<g class=\"legend\"><text x=\"{}\" y=\"{}\" font-size=\"15\">legend</text>\n",
                        map_width + 20.0f, header + 16.0f);
    float y = header + 38.0f;
    legend_row(y, fmt::format("<path d=\"M-8 0 L8 0\" stroke=\"{}\" stroke-width=\"2\"/>", player_colour),
               "the player's path, one line a life");
    legend_row(y, "<rect x=\"-4\" y=\"-4\" width=\"8\" height=\"8\"/>", "the player died");
    legend_row(y, "<circle r=\"7\" fill=\"#ffd700\" stroke=\"#000000\"/>", "objective met");
    legend_row(y, "<path d=\"M-4 -4 L4 4 M-4 4 L4 -4\" stroke=\"#000000\" stroke-width=\"2.5\"/>",
               "kill (bold), death by another (thin)");
    legend_row(y, "<circle r=\"2.5\"/>", "enemy first seen, then its path");
    for (const KindStyle& style : enemy_styles) {
      // Enemy kinds are listed only when the trace holds one; the pickup rows below are written
      // regardless.
      const bool seen = std::any_of(trace_.enemies.begin(), trace_.enemies.end(),
                                    [&](const TraceEnemy& e) { return e.kind == style.kind; });
      if (!seen) continue;
      legend_row(
          y, fmt::format("<rect x=\"-6\" y=\"-6\" width=\"12\" height=\"12\" fill=\"{}\"/>", style.colour),
          style.label);
    }
    for (const KindStyle& style : pickup_styles) {
      legend_row(
          y,
          fmt::format("<path d=\"M0 -4 l4 4 l-4 4 l-4 -4 z\" fill=\"{}\" stroke=\"#000000\"/>", style.colour),
          style.label);
    }
    // One height from each band of shade_of, so the samples follow its colours. Comparing floats
    // exactly works because the values are these same literals.
    for (const float top : {0.0f, 1.0f, 2.0f}) {
      legend_row(
          y,
          fmt::format("<rect x=\"-6\" y=\"-6\" width=\"12\" height=\"12\" fill=\"{}\" stroke=\"#6f6a5c\"/>",
                      shade_of(top)),
          top == 0.0f   ? "ground"
          : top == 1.0f ? "low cover (up to 1.5 m)"
                        : "tall cover");
    }
    out_ += "</g>\n";
  }

  const MissionTrace& trace_;
  View view_;
  float px_ = 1.0f;
  std::string out_;
};

}  // namespace

std::string TraceSvg::escape(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  // A single pass over the input, so an ampersand just added by a replacement is not escaped
  // again. Text must go through once only, as a second call would escape those ampersands.
  for (const char c : text) {
    switch (c) {
      case '&':
        safe += "&amp;";
        break;
      case '<':
        safe += "&lt;";
        break;
      case '>':
        safe += "&gt;";
        break;
      case '"':
        safe += "&quot;";
        break;
      case '\'':
        safe += "&apos;";
        break;
      // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, count
      // as below 0x20 and become '?'. With it, bytes from 0x80 up are copied unchanged.
      default:
        // Control characters other than tab and line ends have no place in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          safe += '?';
        } else {
          safe += c;
        }
    }
  }
  return safe;
}

std::string TraceSvg::write(const MissionTrace& trace) {
  return Canvas(trace).write();
}

}  // namespace fivezones::trace
