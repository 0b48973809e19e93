// Interop check for the save codec against the runtime's own binary formatter.
//   write <file>        writes the sample graph
//   write-large <file>  writes the large graph (tests/fixtures/nrbf/large.bin)
//   write-other <file>  writes a graph whose root is another class
//   check <file>        reads a file written by our C++ writer and compares every member
//   bench <rounds>      times the formatter on the large graph (see BuildLarge)
// The classes mirror tests/platform/NrbfTestRecords.h member for member.
// Equal texts are one string object (literals, or one object reused), as our writer keeps them.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public enum Shade { none = 0, red = 1, green = 2, blue = 3 }

[Serializable]
public class Gadget {
    public string id;
    public string label;
    public double price;
    public int level;
    public float speed;
    public bool forSale;
}

[Serializable]
public struct Slot {
    public string name;
    public Dictionary<string, string> extras;
    public double amount;
    public int count;
}

[Serializable]
public class Sample {
    public string name;
    public string nothing;
    public string blank;
    public int i32;
    public long i64;
    public float f32;
    public double f64;
    public bool flag;
    public byte u8;
    public Shade shade;
    public DateTime when;
    public float[] position;
    public float[] weights;
    public List<string> tags;
    public List<int> numbers;
    public List<Slot> slots;
    public List<Gadget> gadgets;
    public Dictionary<string, Gadget> gadgetsById;
    public Dictionary<string, int> counts;
    public Dictionary<int, double> history;
    public Dictionary<Shade, int> byShade;
    public Dictionary<string, List<Gadget>> groups;
    public Dictionary<string, Slot> slotsByName;
    public Dictionary<int, (bool bought, double price, Shade type, double value, int need, int add)> upgrades;
    public (int work, int rest) pair;
    public List<(Shade, string, string, string)> rows;
    public Gadget favourite;
    public Gadget missing;
    public Slot slot;
    public Dictionary<string, int> untouched;
}

[Serializable]
public class Other {
    public string name;
    public int count;
}

public static class NrbfInterop {
    static Gadget MakeGadget(string id, string label, double price, int level, float speed, bool forSale) {
        return new Gadget { id = id, label = label, price = price, level = level, speed = speed, forSale = forSale };
    }

    public static Sample BuildSample() {
        var s = new Sample();
        s.name = "Ann \u00e9t\u00e9 \u4e2d";
        s.nothing = null;
        s.blank = "";
        s.i32 = -123456;
        s.i64 = 9007199254740993L;
        s.f32 = 0.1f;
        s.f64 = -1234.5678;
        s.flag = true;
        s.u8 = 200;
        s.shade = Shade.green;
        s.when = new DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind.Utc);
        s.position = null;
        s.weights = new float[] { 1.5f, -2f, 0f };
        s.tags = new List<string> { "alpha", "", "beta" };
        s.numbers = new List<int> { 1, 2, 3, 4, 5 };
        s.slots = new List<Slot>();
        var g1 = MakeGadget("g1", "Shared", 1500.25, 3, 210.5f, true);
        var g2 = MakeGadget("g2", "", 0, 0, 0f, false);
        var g3 = MakeGadget("g3", null, 99.99, 1, 12f, false);
        s.gadgets = new List<Gadget> { g1, g2, null };
        s.gadgetsById = new Dictionary<string, Gadget> { { "g1", g1 }, { "g3", g3 } };
        // Built by adds only, so its Version and HashSize are what our writer derives from the count.
        var raw = new Dictionary<string, int>();
        raw.Add("first", 1);
        raw.Add("second", 2);
        raw.Add("third", 3);
        raw.Remove("second");
        s.counts = new Dictionary<string, int>(raw);
        s.history = new Dictionary<int, double>();
        for (int day = -3; day <= 2; day++) s.history.Add(day, 100.0 + day * 0.5);
        s.byShade = new Dictionary<Shade, int> { { Shade.blue, 7 }, { Shade.red, 1 } };
        s.groups = new Dictionary<string, List<Gadget>> {
            { "home", new List<Gadget> { g2, g3 } },
            { "empty", new List<Gadget>() },
        };
        var extras = new Dictionary<string, string> { { "shoes", "item_4" }, { "hat", "" } };
        s.slotsByName = new Dictionary<string, Slot> {
            { "look_1", new Slot { name = "look_1", extras = extras, amount = 12.5, count = 2 } },
            { "look_2", new Slot { name = null, extras = new Dictionary<string, string>(), amount = 0, count = 0 } },
        };
        s.upgrades = new Dictionary<int, (bool, double, Shade, double, int, int)>();
        s.upgrades.Add(1, (true, 2500.5, Shade.red, 10, 55, 4));
        s.upgrades.Add(2, (false, 0.025, Shade.none, 0, 65, 8));
        s.pair = (5, 2);
        s.rows = new List<(Shade, string, string, string)> {
            (Shade.blue, "Profit", "+100", ""),
            (Shade.none, "Rent", "-20", null),
        };
        s.favourite = g1;
        s.missing = null;
        s.slot = new Slot { name = "solo", extras = new Dictionary<string, string>(), amount = -0.5, count = 9 };
        s.untouched = new Dictionary<string, int>();
        return s;
    }

    // Thousands of objects: the bench in bench/NrbfBench.cpp builds the same graph.
    public static Sample BuildLarge() {
        var s = BuildSample();
        s.gadgets = new List<Gadget>();
        s.gadgetsById = new Dictionary<string, Gadget>();
        s.history = new Dictionary<int, double>();
        for (int i = 0; i < 3000; i++) {
            var g = MakeGadget("gadget_" + i, "Gadget " + i, i * 1.25, i % 7, i * 0.5f, i % 2 == 0);
            s.gadgets.Add(g);
            s.gadgetsById.Add(g.id, g);
        }
        for (int day = 0; day < 2000; day++) s.history.Add(day, 50.0 + day * 0.01);
        return s;
    }

    static bool Same(object a, object b, string path, HashSet<string> errors) {
        if (a == null || b == null) {
            if (a == null && b == null) return true;
            errors.Add(path + ": one side null (" + (a ?? "null") + " / " + (b ?? "null") + ")");
            return false;
        }
        Type t = a.GetType();
        if (t != b.GetType()) { errors.Add(path + ": type " + t + " vs " + b.GetType()); return false; }
        if (t.IsPrimitive || t.IsEnum || t == typeof(string) || t == typeof(DateTime)) {
            bool eq = a.Equals(b);
            if (t == typeof(DateTime)) eq = eq && ((DateTime)a).Kind == ((DateTime)b).Kind;
            if (!eq) errors.Add(path + ": " + a + " vs " + b);
            return eq;
        }
        if (a is IDictionary) {
            var da = (IDictionary)a; var db = (IDictionary)b;
            if (da.Count != db.Count) { errors.Add(path + ": count " + da.Count + " vs " + db.Count); return false; }
            var ka = new List<object>(); foreach (DictionaryEntry e in da) ka.Add(e.Key);
            var kb = new List<object>(); foreach (DictionaryEntry e in db) kb.Add(e.Key);
            bool ok = true;
            for (int i = 0; i < ka.Count; i++) {
                ok &= Same(ka[i], kb[i], path + ".key[" + i + "]", errors);
                ok &= Same(da[ka[i]], db[kb[i]], path + "[" + ka[i] + "]", errors);
            }
            return ok;
        }
        if (a is IList) {
            var la = (IList)a; var lb = (IList)b;
            if (la.Count != lb.Count) { errors.Add(path + ": count " + la.Count + " vs " + lb.Count); return false; }
            bool ok = true;
            for (int i = 0; i < la.Count; i++) ok &= Same(la[i], lb[i], path + "[" + i + "]", errors);
            return ok;
        }
        bool all = true;
        foreach (var f in t.GetFields(BindingFlags.Public | BindingFlags.Instance))
            all &= Same(f.GetValue(a), f.GetValue(b), path + "." + f.Name, errors);
        return all;
    }

    static int Check(string file) {
        object root;
        using (var fs = File.OpenRead(file)) root = new BinaryFormatter().Deserialize(fs);
        var got = root as Sample;
        if (got == null) { Console.Error.WriteLine("root is not a Sample: " + root); return 2; }
        var errors = new HashSet<string>();
        Same(BuildSample(), got, "sample", errors);
        if (!ReferenceEquals(got.favourite, got.gadgetsById["g1"]) || !ReferenceEquals(got.favourite, got.gadgets[0]))
            errors.Add("sample.favourite: the shared gadget came back as copies");
        if (!ReferenceEquals(got.groups["home"][1], got.gadgetsById["g3"]))
            errors.Add("sample.groups: g3 came back as a copy");
        foreach (var e in errors) Console.Error.WriteLine("mismatch " + e);
        if (errors.Count > 0) return 1;
        Console.WriteLine("check ok: every member equal, shared gadgets are one object");
        return 0;
    }

    static void Write(string file, object graph) {
        using (var fs = File.Create(file)) new BinaryFormatter().Serialize(fs, graph);
    }

    static void Bench(int rounds) {
        var graph = BuildLarge();
        var fmt = new BinaryFormatter();
        byte[] bytes = null;
        for (int i = 0; i < 3; i++) { var ms = new MemoryStream(); fmt.Serialize(ms, graph); bytes = ms.ToArray(); fmt.Deserialize(new MemoryStream(bytes)); }
        var sw = Stopwatch.StartNew();
        for (int i = 0; i < rounds; i++) { var ms = new MemoryStream(); fmt.Serialize(ms, graph); }
        double ser = sw.Elapsed.TotalMilliseconds / rounds;
        sw.Restart();
        for (int i = 0; i < rounds; i++) fmt.Deserialize(new MemoryStream(bytes));
        double de = sw.Elapsed.TotalMilliseconds / rounds;
        Console.WriteLine("reference formatter, large graph (" + bytes.Length + " bytes): serialise " + ser.ToString("F3") + " ms, deserialise " + de.ToString("F3") + " ms");
    }

    public static int Main(string[] args) {
        if (args.Length < 1) { Console.Error.WriteLine("usage: write|write-other|check <file> | bench <rounds>"); return 64; }
        switch (args[0]) {
            case "write": Write(args[1], BuildSample()); return 0;
            case "write-large": Write(args[1], BuildLarge()); return 0;
            case "write-other": Write(args[1], new Other { name = "other", count = 3 }); return 0;
            case "check": return Check(args[1]);
            case "bench": Bench(args.Length > 1 ? int.Parse(args[1]) : 50); return 0;
        }
        Console.Error.WriteLine("unknown mode " + args[0]);
        return 64;
    }
}
