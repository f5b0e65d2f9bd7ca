/*
 * Reads path data one command at a time and replays it on a PathBuilder. Parse picks the command
 * letter or repeats the previous one, ReadArguments fills a fixed array according to
 * ArgumentCount, and CommandRunner resolves relative coordinates and smooth controls before
 * calling the builder. Arguments are read in full before the command runs, so an incomplete
 * command adds nothing while the earlier ones stay in the builder.
 */
#include "platform/svg/PathParser.h"

#include <array>
#include <cctype>

namespace {
using Status = PathParseResult::Status;

// Zero is a valid count, for close; -1 marks a letter that is no path command, and Parse rejects
// it.
int ArgumentCount(char command) {
    switch (std::toupper(static_cast<unsigned char>(command))) {
    case 'M':
    case 'L':
    case 'T':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'C':
        return 6;
    case 'S':
    case 'Q':
        return 4;
    case 'A':
        return 7;
    case 'Z':
        return 0;
    default:
        return -1;
    }
}

// Runs one command; remembers the last control point for the smooth forms S and T.
class CommandRunner {
  public:
    explicit CommandRunner(PathBuilder& builder) : builder_(builder) {}

    void Run(char command, const std::array<double, 7>& a) {
        bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Taken before the builder moves, so all relative points of one command, controls
        // included, are measured from where that command started.
        PathPoint cur = builder_.CurrentPoint();
        auto pt = [&](double x, double y) {
            return relative ? PathPoint{cur.x + x, cur.y + y} : PathPoint{x, y};
        };
        PathPoint control = cur;
        bool curve = false;
        bool quad = false;
        switch (upper) {
        case 'M':
            builder_.MoveTo(pt(a[0], a[1]));
            break;
        case 'L':
            builder_.LineTo(pt(a[0], a[1]));
            break;
        case 'H':
            builder_.LineTo({relative ? cur.x + a[0] : a[0], cur.y});
            break;
        case 'V':
            builder_.LineTo({cur.x, relative ? cur.y + a[0] : a[0]});
            break;
        case 'C':
            control = pt(a[2], a[3]);
            builder_.CubicTo(pt(a[0], a[1]), control, pt(a[4], a[5]));
            curve = true;
            break;
        case 'S': {
            // The reflection applies just after C or S; after another command the first control is
            // the current point.
            PathPoint c1 = lastWasCubic_ ? Reflect(cur) : cur;
            control = pt(a[0], a[1]);
            builder_.CubicTo(c1, control, pt(a[2], a[3]));
            curve = true;
            break;
        }
        case 'Q':
            control = pt(a[0], a[1]);
            builder_.QuadTo(control, pt(a[2], a[3]));
            quad = true;
            break;
        case 'T':
            // The reflected control is kept for the next T. After Q with control (5, 10) and end
            // (10, 0), it becomes (15, -10).
            control = lastWasQuad_ ? Reflect(cur) : cur;
            builder_.QuadTo(control, pt(a[0], a[1]));
            quad = true;
            break;
        case 'A':
            builder_.ArcTo(a[0], a[1], a[2], a[3] != 0.0, a[4] != 0.0, pt(a[5], a[6]));
            break;
        case 'Z':
            builder_.Close();
            break;
        default:
            break;
        }
        // Commands other than curves leave both flags false, so a later S or T does not reflect a
        // stale control.
        lastControl_ = control;
        lastWasCubic_ = curve;
        lastWasQuad_ = quad;
    }

  private:
    PathPoint Reflect(PathPoint cur) const {
        return {2.0 * cur.x - lastControl_.x, 2.0 * cur.y - lastControl_.y};
    }

    PathBuilder& builder_;
    PathPoint lastControl_;
    bool lastWasCubic_ = false;
    bool lastWasQuad_ = false;
};

// Reads the arguments of one command; arcs have two flags at positions 3 and 4.
Status ReadArguments(SvgNumberReader& reader, char command, std::array<double, 7>& args) {
    int count = ArgumentCount(command);
    bool arc = std::toupper(static_cast<unsigned char>(command)) == 'A';
    for (int i = 0; i < count; ++i) {
        // Separators are skipped between arguments here; the one after the last argument is left
        // to Parse.
        if (i > 0) {
            reader.SkipCommaSpaces();
        }
        // SVG lets flags run into the next number: "a1 1 0 0110 10" has flags 0 and 1 and end
        // point 10 10, where a plain number read would take 0110 as one value.
        if (arc && (i == 3 || i == 4)) {
            bool flag = false;
            if (!reader.ReadFlag(flag)) {
                return Status::Broken;
            }
            args[static_cast<size_t>(i)] = flag ? 1.0 : 0.0;
            continue;
        }
        NumberStatus s = reader.ReadNumber(args[static_cast<size_t>(i)]);
        if (s != NumberStatus::Ok) {
            return s == NumberStatus::OutOfRange ? Status::OutOfRange : Status::Broken;
        }
    }
    return Status::Ok;
}
} // namespace

PathParseResult PathParser::Parse(std::string_view data, PathBuilder& builder, size_t maxPoints) {
    SvgNumberReader reader(data);
    CommandRunner runner(builder);
    // Zero means no command has been read yet; the data must open with a move.
    char command = 0;
    reader.SkipSpaces();
    while (!reader.AtEnd()) {
        size_t commandStart = reader.Position();
        char c = reader.Peek();
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (ArgumentCount(c) < 0 || (command == 0 && c != 'M' && c != 'm')) {
                return {Status::Broken, commandStart};
            }
            // Kept across iterations, so that further numbers without a letter repeat this
            // command.
            command = c;
            reader.Advance();
        } else if (command == 0 || command == 'Z' || command == 'z') {
            // Numbers need a command before them, and close takes none.
            return {Status::Broken, commandStart};
        }
        std::array<double, 7> args{};
        reader.SkipSpaces();
        Status status = ReadArguments(reader, command, args);
        if (status != Status::Ok) {
            return {status, reader.Position()};
        }
        runner.Run(command, args);
        // Checked after the command has run, so the builder can exceed maxPoints by the points of
        // that one command.
        if (builder.PointCount() > maxPoints) {
            return {Status::TooManyPoints, reader.Position()};
        }
        // Further coordinate pairs after a move are implicit lines.
        if (command == 'M') {
            // "M0 0 10 0 10 10" is thus one move and two lines. The letter case carries over, so
            // pairs after "m" stay relative.
            command = 'L';
        } else if (command == 'm') {
            command = 'l';
        }
        reader.SkipCommaSpaces();
    }
    return {};
}
