#!/usr/bin/python3
"""Reads a program's windows over the AT-SPI accessibility bus, as a screen
reader does, for the accessibility tests.

usage: atspi_tree.py APP dump          the tree as JSON lines, one per node:
                                       window, role, name, actions, value
       atspi_tree.py APP press NAME    runs the action "Press" of the first
                                       node named NAME
       atspi_tree.py APP focus NAME    gives the keyboard to that node
       atspi_tree.py APP watch SECONDS prints "ready", then for SECONDS the
                                       new name of every node that says its
                                       name changed, a line each
       atspi_tree.py APP check         exits 0 if the packages are there

Waits up to 20 seconds for the program to show on the bus; exits 2 if it
never does, 3 if no node has the name, 4 if the packages are missing."""
import json
import sys
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as missing:
    print(f"no AT-SPI client library: {missing}", file=sys.stderr)
    sys.exit(4)


def find_app(name):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.2)
    return None


def nodes(app):
    """Every node under each window, with the window's name."""
    for w in range(app.get_child_count()):
        window = app.get_child_at_index(w)
        stack = [window]
        while stack:
            node = stack.pop()
            yield f"{w}:{window.get_name()}", node
            for k in range(node.get_child_count() - 1, -1, -1):
                child = node.get_child_at_index(k)
                if child is not None:
                    stack.append(child)


def describe(window, node):
    action = node.get_action_iface()
    actions = [action.get_action_name(k) for k in range(action.get_n_actions())] if action else []
    value = node.get_value_iface()
    return {
        "window": window,
        "role": node.get_role_name(),
        "name": node.get_name(),
        "actions": actions,
        "value": value.get_current_value() if value else None,
        "showing": node.get_state_set().contains(Atspi.StateType.SHOWING),
    }


def named(app, name):
    for _, node in nodes(app):
        if node.get_name() == name:
            return node
    return None


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 1
    if sys.argv[2] == "check":
        return 0
    app = find_app(sys.argv[1])
    if app is None:
        print(f"{sys.argv[1]} never showed on the accessibility bus", file=sys.stderr)
        return 2
    command = sys.argv[2]
    if command == "watch":
        from gi.repository import GLib

        def changed(event):
            print(event.source.get_name(), flush=True)

        listener = Atspi.EventListener.new(changed)
        listener.register("object:property-change:accessible-name")
        GLib.timeout_add(int(float(sys.argv[3]) * 1000), Atspi.event_quit)
        print("ready", flush=True)
        Atspi.event_main()
        return 0
    if command == "dump":
        for window, node in nodes(app):
            print(json.dumps(describe(window, node)))
        return 0
    node = named(app, sys.argv[3])
    if node is None:
        print(f"no node named {sys.argv[3]!r}", file=sys.stderr)
        return 3
    if command == "press":
        action = node.get_action_iface()
        names = [action.get_action_name(k) for k in range(action.get_n_actions())] if action else []
        if "Press" not in names:
            print(f"{sys.argv[3]!r} has no Press", file=sys.stderr)
            return 3
        action.do_action(names.index("Press"))
        return 0
    if command == "focus":
        return 0 if node.get_component_iface().grab_focus() else 3
    print(__doc__, file=sys.stderr)
    return 1


if __name__ == "__main__":
    import warnings
    warnings.simplefilter("ignore", DeprecationWarning)
    sys.exit(main())
