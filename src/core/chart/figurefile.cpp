/*
 * Converts a figure record, meaning picture name and size, tolerance, optional calibration input
 * and digitised sets, to and from JSON text with nlohmann::json, and saves and loads it beside its
 * entry. Writing keeps pixels as the stored data and adds data values only when the calibration
 * solves. Reading rebuilds the record from pixels and calibration input alone, re-solves the
 * calibration to reject an unusable one, and fills the caller's record only when everything
 * succeeded. Missing keys, wrong types and bad values throw, and one catch in ReadFigureJson turns
 * them into its message.
 */
#include "chart/figurefile.h"

#include "entry/textfile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace caldera {

namespace {

using Json = nlohmann::json;

// Marks the file kind; the reader rejects any other value and any version above kVersion.
constexpr const char* kFormat = "caldera-figure";
constexpr int kVersion = 1;

const char* kindName(AxisKind k) { return k == AxisKind::Logarithmic ? "log" : "linear"; }

// Keeps the low 24 bits as six upper-case hex digits, e.g. 0x12FF00 becomes "#12FF00"; the buffer
// holds those seven characters and the terminator.
std::string colourName(Rgb c)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buffer;
}

Json pixelJson(const PixelPoint& p) { return Json{{"px", p.x}, {"py", p.y}}; }

// Reads a JSON number that must be finite; throws the library's type error
// otherwise, which the reader turns into its message.
double number(const Json& j, const char* key)
{
    const double v = j.at(key).get<double>();
    if (!std::isfinite(v))
        throw std::invalid_argument(std::string("\"") + key + "\" is not a finite number");
    return v;
}

PixelPoint pixelOf(const Json& j) { return {number(j, "px"), number(j, "py")}; }

AxisKind kindOf(const Json& j)
{
    const std::string s = j.get<std::string>();
    if (s == "linear")
        return AxisKind::Linear;
    if (s == "log")
        return AxisKind::Logarithmic;
    throw std::invalid_argument("unknown axis kind \"" + s + "\"");
}

// Requires '#' plus six characters, and used must reach 6, so "#12FFZZ" (parsing stops after four)
// is rejected; stoul throws when no digit parses, which the reader also catches.
Rgb colourOf(const std::string& s)
{
    if (s.size() != 7 || s[0] != '#')
        throw std::invalid_argument("colour \"" + s + "\" is not #RRGGBB");
    size_t used = 0;
    const unsigned long v = std::stoul(s.substr(1), &used, 16);
    if (used != 6)
        throw std::invalid_argument("colour \"" + s + "\" is not #RRGGBB");
    return static_cast<Rgb>(v);
}

} // namespace

// Both files sit beside the entry under its full name: "a.txt" gives "a.txt.figure.json" and
// "a.txt.figure.png".
FigurePaths FigurePathsFor(const std::string& entryPath)
{
    return {entryPath + ".figure.json", entryPath + ".figure.png"};
}

std::string WriteFigureJson(const FigureRecord& f)
{
    Json j;
    j["format"] = kFormat;
    j["version"] = kVersion;
    j["image"] = f.imageName;
    j["imageWidth"] = f.imageWidth;
    j["imageHeight"] = f.imageHeight;
    j["tolerancePercent"] = f.tolerancePercent;
    // Solved only to add values for a reader; a failed solve is ignored and the points are written
    // without x and y.
    std::optional<FigureCalibration> solved;
    if (f.calibration) {
        const CalibrationInput& c = *f.calibration;
        Json cal;
        cal["xAxis"] = kindName(c.xKind);
        cal["yAxis"] = kindName(c.yKind);
        cal["threePoint"] = c.threePoint;
        // Writes each reference's pixel with just the values its mode uses: axis references carry
        // one, three-point references both.
        const auto refs = [](const std::vector<FigureReference>& v, bool x, bool y) {
            Json a = Json::array();
            for (const FigureReference& r : v) {
                Json e = pixelJson(r.pixel);
                if (x)
                    e["x"] = r.x;
                if (y)
                    e["y"] = r.y;
                a.push_back(std::move(e));
            }
            return a;
        };
        // Only the lists of the chosen mode are written, which are the only ones the reader looks
        // for.
        if (c.threePoint) {
            cal["points"] = refs(c.points, true, true);
        } else {
            cal["xReferences"] = refs(c.xReferences, true, false);
            cal["yReferences"] = refs(c.yReferences, false, true);
        }
        j["calibration"] = std::move(cal);
        std::string ignored;
        solved = FigureCalibration::Solve(c, ignored);
    }
    Json sets = Json::array();
    for (const DigitisedSet& s : f.sets) {
        Json js{{"name", s.name}, {"colour", colourName(s.colour)}, {"parameter", s.parameter}};
        Json points = Json::array();
        for (const DigitisedPoint& p : s.points) {
            Json jp = pixelJson(p.at);
            // The values are written for a reader of the file; the pixels rule.
            if (solved) {
                const DataPoint d = solved->toData(p.at);
                jp["x"] = d.x;
                jp["y"] = d.y;
            }
            const std::pair<ErrorEnd, const char*> ends[] = {
                {ErrorEnd::YLow, "yLow"}, {ErrorEnd::YHigh, "yHigh"}, {ErrorEnd::XLow, "xLow"}, {ErrorEnd::XHigh, "xHigh"}};
            // Only clicked ends are written, so a missing key means no end.
            for (const auto& [e, name] : ends)
                if (const auto& at = p.end(e))
                    jp[name] = pixelJson(*at);
            points.push_back(std::move(jp));
        }
        js["points"] = std::move(points);
        sets.push_back(std::move(js));
    }
    j["sets"] = std::move(sets);
    // Two-space indentation with a closing newline.
    return j.dump(2) + "\n";
}

bool ReadFigureJson(std::string_view text, FigureRecord& figure, std::string& error)
{
    error.clear();
    // Parsing without exceptions marks bad JSON as discarded instead of throwing.
    const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "The figure description is not valid JSON.";
        return false;
    }
    try {
        if (j.value("format", std::string()) != kFormat) {
            error = "The file is no figure description.";
            return false;
        }
        // Older and equal versions are read; a missing version makes at() throw, which ends as the
        // "incomplete" message.
        if (j.at("version").get<int>() > kVersion) {
            error = "The figure description was written by a newer version.";
            return false;
        }
        // Built in a local record and moved into figure only at the end, so figure keeps its old
        // content on every failure.
        FigureRecord f;
        f.imageName = j.at("image").get<std::string>();
        // Picture size defaults to 0 and tolerance to 1 per cent when absent.
        f.imageWidth = j.value("imageWidth", 0);
        f.imageHeight = j.value("imageHeight", 0);
        f.tolerancePercent = j.contains("tolerancePercent") ? number(j, "tolerancePercent") : 1.0;
        if (j.contains("calibration")) {
            const Json& cal = j.at("calibration");
            CalibrationInput c;
            c.xKind = kindOf(cal.at("xAxis"));
            c.yKind = kindOf(cal.at("yAxis"));
            c.threePoint = cal.value("threePoint", false);
            const auto refs = [](const Json& a, bool x, bool y) {
                std::vector<FigureReference> v;
                for (const Json& e : a)
                    v.push_back({pixelOf(e), x ? number(e, "x") : 0.0, y ? number(e, "y") : 0.0});
                return v;
            };
            if (c.threePoint) {
                c.points = refs(cal.at("points"), true, true);
            } else {
                c.xReferences = refs(cal.at("xReferences"), true, false);
                c.yReferences = refs(cal.at("yReferences"), false, true);
            }
            std::string why;
            // The solve only validates; the record keeps just the input.
            if (!FigureCalibration::Solve(c, why)) {
                error = "The figure's calibration is unusable: " + why;
                return false;
            }
            f.calibration = std::move(c);
        }
        for (const Json& js : j.at("sets")) {
            DigitisedSet s;
            s.name = js.at("name").get<std::string>();
            s.colour = colourOf(js.at("colour").get<std::string>());
            s.parameter = js.value("parameter", std::string());
            for (const Json& jp : js.at("points")) {
                DigitisedPoint p;
                p.at = pixelOf(jp);
                const std::pair<ErrorEnd, const char*> ends[] = {{ErrorEnd::YLow, "yLow"},
                                                                 {ErrorEnd::YHigh, "yHigh"},
                                                                 {ErrorEnd::XLow, "xLow"},
                                                                 {ErrorEnd::XHigh, "xHigh"}};
                for (const auto& [e, name] : ends)
                    if (jp.contains(name))
                        p.end(e) = pixelOf(jp.at(name));
                s.points.push_back(p);
            }
            f.sets.push_back(std::move(s));
        }
        figure = std::move(f);
        return true;
    } catch (const std::exception& e) {
        error = std::string("The figure description is incomplete: ") + e.what();
        return false;
    }
}

bool SaveFigureFile(const std::string& path, const FigureRecord& figure, std::string& error)
{
    // Serialises the whole record and hands the text to WriteFileAtomic, returning its result and
    // error.
    return WriteFileAtomic(path, WriteFigureJson(figure), error);
}

bool LoadFigureFile(const std::string& path, FigureRecord& figure, std::string& error)
{
    std::string text;
    // Errors from reading the file pass on unchanged; only description errors get the path
    // prefixed.
    if (!ReadTextFile(path, text, error))
        return false;
    if (!ReadFigureJson(text, figure, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace caldera
