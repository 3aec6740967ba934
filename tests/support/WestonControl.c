/* A weston module that stands in for the user on a headless compositor:
 * a seat with a keyboard and a pointer, driven by lines written to the FIFO
 * named by ORVANE_WESTON_CONTROL, one command a line:
 *   tap CODE     press and release the key of evdev code CODE
 *   press CODE   press it (the client repeats it while it stays down)
 *   release CODE release it
 *   close        ask the topmost window to close, as its close button does
 *   drop PID     end the connection of the client that process PID runs,
 *                as the compositor does to a client it gives up on: its
 *                surfaces go
 *   shot PATH    write the pixels the topmost window covers on the output
 *                to PATH as a binary PPM, after the next repaint; the file
 *                appears whole (written beside it, then renamed)
 * Headless weston has no seat of its own, and SDL's Wayland driver needs one. */
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Exported by libweston-10 but declared only in its private headers. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor, const char* name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
int weston_seat_init_pointer(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update);
void weston_output_damage(struct weston_output* output);

struct control {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    int fifo;
    char line[4096];
    size_t used;
    char shot_path[4096];
    struct weston_output* shot_output;
    struct wl_listener frame;
};

static void key(struct control* control, uint32_t code, enum wl_keyboard_key_state state)
{
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_key(&control->seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

static struct weston_view* topmost_window(struct weston_compositor* compositor)
{
    struct weston_view* view;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_view_is_mapped(view) && weston_surface_is_desktop_surface(view->surface)) {
            return view;
        }
    }
    return NULL;
}

static struct wl_client* client_of_process(struct weston_compositor* compositor, pid_t process)
{
    struct wl_client* client;
    wl_client_for_each(client, wl_display_get_client_list(compositor->wl_display))
    {
        pid_t pid;
        wl_client_get_credentials(client, &pid, NULL, NULL);
        if (pid == process) {
            return client;
        }
    }
    return NULL;
}

/* Pixels read from the output come bottom row first when the renderer says
 * so, in the compositor's read format. */
static int write_ppm(struct control* control, const uint8_t* pixels, int stride_width, int height, int x0, int y0,
                     int width, int rows)
{
    char partial[4200];
    snprintf(partial, sizeof partial, "%s.partial", control->shot_path);
    FILE* file = fopen(partial, "wb");
    if (file == NULL) {
        return -1;
    }
    const int flipped = (control->compositor->capabilities & WESTON_CAP_CAPTURE_YFLIP) != 0;
    const int bgra = control->compositor->read_format == PIXMAN_a8r8g8b8;
    fprintf(file, "P6\n%d %d\n255\n", width, rows);
    for (int y = y0; y < y0 + rows; ++y) {
        const int source_row = flipped ? height - 1 - y : y;
        for (int x = x0; x < x0 + width; ++x) {
            const uint8_t* pixel = pixels + ((size_t)source_row * stride_width + x) * 4;
            const uint8_t rgb[3] = {bgra ? pixel[2] : pixel[0], pixel[1], bgra ? pixel[0] : pixel[2]};
            fwrite(rgb, 1, 3, file);
        }
    }
    if (fclose(file) != 0) {
        return -1;
    }
    return rename(partial, control->shot_path);
}

static void take_shot(struct wl_listener* listener, void* data)
{
    (void)data;
    struct control* control = wl_container_of(listener, control, frame);
    struct weston_output* output = control->shot_output;
    wl_list_remove(&control->frame.link);
    control->shot_output = NULL;

    const int width = output->current_mode->width;
    const int height = output->current_mode->height;
    uint8_t* pixels = malloc((size_t)width * height * 4);
    if (pixels == NULL || control->compositor->renderer->read_pixels(output, control->compositor->read_format, pixels,
                                                                     0, 0, width, height) != 0) {
        weston_log("orvane control: cannot read the output's pixels\n");
        free(pixels);
        return;
    }
    int x0 = 0, y0 = 0, shot_width = width, shot_height = height;
    struct weston_view* window = topmost_window(control->compositor);
    if (window != NULL) {
        float x, y;
        weston_view_to_global_float(window, 0, 0, &x, &y);
        x0 = (int)x - output->x;
        y0 = (int)y - output->y;
        shot_width = window->surface->width;
        shot_height = window->surface->height;
        if (x0 < 0 || y0 < 0 || x0 + shot_width > width || y0 + shot_height > height) {
            x0 = y0 = 0;
            shot_width = width;
            shot_height = height;
        }
    }
    if (write_ppm(control, pixels, width, height, x0, y0, shot_width, shot_height) != 0) {
        weston_log("orvane control: cannot write %s: %s\n", control->shot_path, strerror(errno));
    }
    free(pixels);
}

static void request_shot(struct control* control, const char* path)
{
    if (control->shot_output != NULL || wl_list_empty(&control->compositor->output_list)) {
        weston_log("orvane control: shot refused (one pending, or no output)\n");
        return;
    }
    struct weston_output* output = wl_container_of(control->compositor->output_list.next, output, link);
    snprintf(control->shot_path, sizeof control->shot_path, "%s", path);
    control->shot_output = output;
    control->frame.notify = take_shot;
    wl_signal_add(&output->frame_signal, &control->frame);
    weston_output_damage(output);
    weston_output_schedule_repaint(output);
}

static void run_command(struct control* control, const char* command)
{
    unsigned code = 0;
    char path[4096];
    if (sscanf(command, "tap %u", &code) == 1) {
        key(control, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        key(control, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    } else if (sscanf(command, "press %u", &code) == 1) {
        key(control, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    } else if (sscanf(command, "release %u", &code) == 1) {
        key(control, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    } else if (strcmp(command, "close") == 0) {
        struct weston_view* window = topmost_window(control->compositor);
        if (window != NULL) {
            weston_desktop_surface_close(weston_surface_get_desktop_surface(window->surface));
        }
    } else if (sscanf(command, "drop %u", &code) == 1) {
        struct wl_client* client = client_of_process(control->compositor, (pid_t)code);
        if (client != NULL) {
            wl_client_destroy(client);
        }
    } else if (sscanf(command, "shot %4095s", path) == 1) {
        request_shot(control, path);
    } else {
        weston_log("orvane control: unknown command \"%s\"\n", command);
    }
}

static int read_commands(int fd, uint32_t mask, void* data)
{
    (void)mask;
    struct control* control = data;
    ssize_t got;
    while ((got = read(fd, control->line + control->used, sizeof control->line - 1 - control->used)) > 0) {
        control->used += (size_t)got;
        control->line[control->used] = '\0';
        char* end;
        while ((end = strchr(control->line, '\n')) != NULL) {
            *end = '\0';
            run_command(control, control->line);
            control->used -= (size_t)(end + 1 - control->line);
            memmove(control->line, end + 1, control->used + 1);
        }
        if (control->used == sizeof control->line - 1) {
            control->used = 0;
        }
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[])
{
    (void)argc;
    (void)argv;
    const char* fifo = getenv("ORVANE_WESTON_CONTROL");
    if (fifo == NULL) {
        weston_log("orvane control: ORVANE_WESTON_CONTROL names no FIFO\n");
        return -1;
    }
    struct control* control = calloc(1, sizeof *control);
    if (control == NULL) {
        return -1;
    }
    control->compositor = compositor;
    /* Open for writing too, so that the FIFO never reads as ended when a
     * writer goes away. */
    control->fifo = open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (control->fifo < 0) {
        weston_log("orvane control: cannot open %s: %s\n", fifo, strerror(errno));
        free(control);
        return -1;
    }
    weston_seat_init(&control->seat, compositor, "default");
    weston_seat_init_keyboard(&control->seat, NULL);
    weston_seat_init_pointer(&control->seat);
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), control->fifo, WL_EVENT_READABLE,
                         read_commands, control);
    return 0;
}
