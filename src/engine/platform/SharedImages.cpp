#include "engine/platform/SharedImages.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <array>

// Last, as their macros would stand for names of the game's own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace Engine {
namespace {

// Set by the display's answer to an attachment it could not make, as where it cannot see this process's memory.
bool attachmentFailed = false;

int NoteFailedAttachment(Display*, XErrorEvent*) {
    attachmentFailed = true;
    return 0;
}

class X11SharedImages final : public SharedImages {
public:
    X11SharedImages(Display* display, ::Window window, Visual* visual, int depth)
        : _display(display),
          _window(window),
          _visual(visual),
          _depth(depth),
          _gc(XCreateGC(display, window, 0, nullptr)) {}
    X11SharedImages(const X11SharedImages&) = delete;
    X11SharedImages& operator=(const X11SharedImages&) = delete;
    ~X11SharedImages() override {
        Drop();
        XFreeGC(_display, _gc);
        XFlush(_display);
    }

    std::optional<Image> Next(int width, int height) override {
        if (width != _width || height != _height) {
            Drop();
            if (!Make(width, height)) {
                Drop();
                return std::nullopt;
            }
        }
        Turn& turn = _turns[_next];
        if (turn.IsPut && !Taken(turn.LastPut)) {
            // What has come from the display may already tell, unread; else it is asked.
            XEventsQueued(_display, QueuedAfterReading);
            if (!Taken(turn.LastPut))
                XSync(_display, False);
        }
        turn.IsPut = false;
        return Image{reinterpret_cast<std::uint8_t*>(turn.Picture->data), turn.Picture->bytes_per_line};
    }

    void Put(std::span<const DrawList::PixelRect> boxes) override {
        if (boxes.empty())
            return;
        Turn& turn = _turns[_next];
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            const DrawList::PixelRect& box = boxes[index];
            // The last one's completion is told, and the display takes the puts in order.
            XShmPutImage(_display, _window, _gc, turn.Picture, box.Left, box.Top, box.Left, box.Top,
                         static_cast<unsigned>(box.Right - box.Left), static_cast<unsigned>(box.Bottom - box.Top),
                         index + 1 == boxes.size());
        }
        turn.LastPut = NextRequest(_display) - 1;
        turn.IsPut = true;
        XFlush(_display);
        _next = 1 - _next;
    }

    void WaitUntilShown() override { XSync(_display, False); }

    // Both images at that size; false where they could not be made or the display could not attach them.
    bool Make(int width, int height) {
        _width = width;
        _height = height;
        // The display's errors come only once it has answered, so whatever was said before is answered first, and
        // the attachments' answers are this handler's.
        XSync(_display, False);
        attachmentFailed = false;
        const auto before = XSetErrorHandler(NoteFailedAttachment);
        bool made = true;
        for (Turn& turn : _turns)
            if (!(made = MakeOne(turn)))
                break;
        XSync(_display, False);
        XSetErrorHandler(before);
        const bool attached = !attachmentFailed;
        for (Turn& turn : _turns) {
            // Gone as soon as both sides have let go.
            if (turn.Segment.shmid >= 0)
                shmctl(turn.Segment.shmid, IPC_RMID, nullptr);
            // Letting go of a segment that the display never took would be an error of its own.
            turn.IsAttached = turn.IsAttached && attached;
        }
        return made && _turns[0].IsAttached && _turns[1].IsAttached;
    }

private:
    struct Turn {
        XShmSegmentInfo Segment{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = False};
        XImage* Picture = nullptr;
        bool IsAttached = false;
        // The display has taken all that was put from the image once it has answered that request or a later one.
        bool IsPut = false;
        unsigned long LastPut = 0;
    };

    // Its segment asked to be attached, of the size of the images.
    bool MakeOne(Turn& turn) {
        turn.Picture = XShmCreateImage(_display, _visual, static_cast<unsigned>(_depth), ZPixmap, nullptr,
                                       &turn.Segment, static_cast<unsigned>(_width), static_cast<unsigned>(_height));
        // The frame is copied in as four bytes a pixel, blue first.
        if (!turn.Picture || turn.Picture->bits_per_pixel != 32 || turn.Picture->byte_order != LSBFirst)
            return false;
        const auto bytes = static_cast<std::size_t>(turn.Picture->bytes_per_line) * static_cast<std::size_t>(_height);
        turn.Segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (turn.Segment.shmid < 0)
            return false;
        void* memory = shmat(turn.Segment.shmid, nullptr, 0);
        if (memory == reinterpret_cast<void*>(-1))
            return false;
        turn.Segment.shmaddr = turn.Picture->data = static_cast<char*>(memory);
        turn.Segment.readOnly = False;
        turn.IsAttached = XShmAttach(_display, &turn.Segment) != 0;
        return true;
    }

    bool Taken(unsigned long request) const { return LastKnownRequestProcessed(_display) >= request; }

    // The display lets go of a segment only after the puts before, so the images go at once.
    void Drop() {
        for (Turn& turn : _turns) {
            if (turn.IsAttached)
                XShmDetach(_display, &turn.Segment);
            if (turn.Segment.shmaddr)
                shmdt(turn.Segment.shmaddr);
            if (turn.Picture) {
                // Its pixels were the segment's.
                turn.Picture->data = nullptr;
                XDestroyImage(turn.Picture);
            }
            turn = {};
        }
        _width = _height = 0;
        _next = 0;
    }

    Display* _display;
    ::Window _window;
    Visual* _visual;
    int _depth;
    GC _gc;
    int _width = 0, _height = 0;
    std::array<Turn, 2> _turns;
    int _next = 0;
};

}  // namespace

std::unique_ptr<SharedImages> SharedImages::ForWindow(Display* display, unsigned long window) {
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, window, &attributes))
        return nullptr;
    const Visual* visual = attributes.visual;
    // The byte order of the window surface that the frame is otherwise copied to. Where SDL gave the window a visual
    // whose colours pass through a colour map, the images put the same values as its surface would.
    if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || visual->red_mask != 0xff0000 ||
        visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
        return nullptr;
    auto images = std::make_unique<X11SharedImages>(display, window, attributes.visual, attributes.depth);
    if (!images->Make(std::max(attributes.width, 1), std::max(attributes.height, 1)))
        return nullptr;
    return images;
}

}  // namespace Engine
