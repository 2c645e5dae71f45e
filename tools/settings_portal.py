"""A stand-in for the desktop's settings portal, for the checks and screenshots of the program in
the desktop's colours: owns org.freedesktop.portal.Desktop on the session bus and answers
org.freedesktop.portal.Settings.ReadAll with the settings it is given, as a desktop's portal does.

    settings_portal.py [NAMESPACE KEY VALUE]...

VALUE is in GVariant's text form: "uint32 1", "true", "'HighContrast'". Prints "ready" once the
name is owned. Each line on its standard input, "NAMESPACE KEY VALUE", changes that setting and
sends SettingChanged, as the portal does when the user changes it. Runs until it is ended.
"""
import fnmatch
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"

settings = {}


def parse_setting(words):
    namespace, key, value = words
    return namespace, key, GLib.Variant.parse(None, value, None, None)


def read_all(patterns):
    """The settings of the namespaces asked for (a trailing * matches a prefix; none asks for all)."""
    chosen = {}
    for (namespace, key), value in settings.items():
        if not patterns or any(fnmatch.fnmatchcase(namespace, p) for p in patterns):
            chosen.setdefault(namespace, {})[key] = value
    return GLib.Variant("(a{sa{sv}})", (chosen,))


def on_call(_connection, _sender, _path, _interface, method, parameters, invocation):
    if method == "ReadAll":
        invocation.return_value(read_all(parameters.unpack()[0]))
    else:
        invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)


def on_property(_connection, _sender, _path, _interface, _name):
    return GLib.Variant("u", 2)


def main():
    words = sys.argv[1:]
    if len(words) % 3:
        sys.exit("usage: settings_portal.py [NAMESPACE KEY VALUE]...")
    for at in range(0, len(words), 3):
        namespace, key, value = parse_setting(words[at:at + 3])
        settings[(namespace, key)] = value

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    interface = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    bus.register_object(PATH, interface, on_call, on_property, None)

    def on_line(channel, _condition):
        line = channel.readline()
        if not line:
            return False
        namespace, key, value = parse_setting(line.split(maxsplit=2))
        settings[(namespace, key)] = value
        bus.emit_signal(None, PATH, interface.name, "SettingChanged",
                        GLib.Variant("(ssv)", (namespace, key, value)))
        bus.flush_sync()
        print(f"changed {namespace} {key} {value}", flush=True)
        return True

    def on_name(_bus, _name):
        print("ready", flush=True)
        GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                          GLib.IOCondition.IN | GLib.IOCondition.HUP, on_line)

    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, on_name,
                                   lambda _bus, _name: loop.quit())
    loop.run()
    sys.exit(f"settings_portal.py: {NAME} is another's")


if __name__ == "__main__":
    main()
