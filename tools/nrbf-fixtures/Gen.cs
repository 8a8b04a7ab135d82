// Makes the saved-progress test fixtures with the reference BinaryFormatter (Mono), and checks
// files written by our own writer against it. See README.md.
//
//   mono Assembly-CSharp.exe gen DIR     write every fixture (NAME.quorb + NAME.json) into DIR
//   mono Assembly-CSharp.exe json FILE   read FILE with BinaryFormatter, print canonical JSON
//   mono Assembly-CSharp.exe bench       time Serialize and Deserialize of the filled record
//
// Built a second time as Quorb.Game.exe with -define:OTHER_LIBRARY, it writes the one fixture
// whose library record carries another name.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using Quorb;

#if OTHER_LIBRARY
[assembly: AssemblyVersion("2.1.0.0")]
#endif

public enum BonusType { None = 0, Bomb = 1, ColorBomb = 2, Rewind = 3, Laser = 4, TimePause = 5, Repaint = 6 }

namespace Quorb {

public enum GameMode { NewOrder = 0, Classic = 10 }

[Serializable]
public class LifeItem {
  public string lifeSource;
  public LifeItem(string source) { lifeSource = source; }
}

[Serializable]
public struct GameProgressData {
  public string appVersion;
  public int lastPlayedLevel;
  public Dictionary<GameMode, int> lastPlayedLevelDictionary;
  public int goldAmount;
  public TimeSpan lifesCooldown;
  public TimeSpan lifesInfinityCooldown;
  public int lifesCount;
  public List<LifeItem> lifes;
  public int chestStarsCount;
  public Dictionary<BonusType, int> permanentInventory;
  public int nextLevelChestOpenValue;
  public Dictionary<string, int> statistic;
  public int freeGameModeSwitch;
  public GameMode currentGameMode;
  public int lastPlayedLevelNewOrder;
  public int lastPlayedLevelClassic;
}

// Code point order: compare the UTF-8 bytes.
class CodePointOrder : IComparer<string> {
  public int Compare(string a, string b) {
    byte[] x = Encoding.UTF8.GetBytes(a), y = Encoding.UTF8.GetBytes(b);
    for (int i = 0; i < Math.Min(x.Length, y.Length); i++) {
      if (x[i] != y[i]) return x[i].CompareTo(y[i]);
    }
    return x.Length.CompareTo(y.Length);
  }
}

static class CanonicalJson {
  static void Str(StringBuilder sb, string s) {
    if (s == null) { sb.Append("null"); return; }
    sb.Append('"');
    foreach (char c in s) {
      switch (c) {
        case '"': sb.Append("\\\""); break;
        case '\\': sb.Append("\\\\"); break;
        case '\b': sb.Append("\\b"); break;
        case '\f': sb.Append("\\f"); break;
        case '\n': sb.Append("\\n"); break;
        case '\r': sb.Append("\\r"); break;
        case '\t': sb.Append("\\t"); break;
        default:
          if (c < 0x20) sb.Append("\\u00").Append(((int)c).ToString("x2"));
          else sb.Append(c);
          break;
      }
    }
    sb.Append('"');
  }

  static void IntPairs<K>(StringBuilder sb, Dictionary<K, int> d, Func<K, int> key) {
    if (d == null) { sb.Append("null"); return; }
    var keys = new List<K>(d.Keys);
    keys.Sort((a, b) => key(a).CompareTo(key(b)));
    sb.Append('[');
    for (int i = 0; i < keys.Count; i++) {
      if (i > 0) sb.Append(',');
      sb.Append('[').Append(key(keys[i])).Append(',').Append(d[keys[i]]).Append(']');
    }
    sb.Append(']');
  }

  public static string Of(GameProgressData d) {
    var sb = new StringBuilder();
    sb.Append("{\"appVersion\":"); Str(sb, d.appVersion);
    sb.Append(",\"lastPlayedLevel\":").Append(d.lastPlayedLevel);
    sb.Append(",\"lastPlayedLevelDictionary\":"); IntPairs(sb, d.lastPlayedLevelDictionary, k => (int)k);
    sb.Append(",\"goldAmount\":").Append(d.goldAmount);
    sb.Append(",\"lifesCooldown\":").Append(d.lifesCooldown.Ticks);
    sb.Append(",\"lifesInfinityCooldown\":").Append(d.lifesInfinityCooldown.Ticks);
    sb.Append(",\"lifesCount\":").Append(d.lifesCount);
    sb.Append(",\"lifes\":");
    if (d.lifes == null) sb.Append("null");
    else {
      sb.Append('[');
      for (int i = 0; i < d.lifes.Count; i++) {
        if (i > 0) sb.Append(',');
        if (d.lifes[i] == null) sb.Append("null");
        else { sb.Append("{\"lifeSource\":"); Str(sb, d.lifes[i].lifeSource); sb.Append('}'); }
      }
      sb.Append(']');
    }
    sb.Append(",\"chestStarsCount\":").Append(d.chestStarsCount);
    sb.Append(",\"permanentInventory\":"); IntPairs(sb, d.permanentInventory, k => (int)k);
    sb.Append(",\"nextLevelChestOpenValue\":").Append(d.nextLevelChestOpenValue);
    sb.Append(",\"statistic\":");
    if (d.statistic == null) sb.Append("null");
    else {
      var keys = new List<string>(d.statistic.Keys);
      keys.Sort(new CodePointOrder());
      sb.Append('[');
      for (int i = 0; i < keys.Count; i++) {
        if (i > 0) sb.Append(',');
        sb.Append('['); Str(sb, keys[i]); sb.Append(',').Append(d.statistic[keys[i]]).Append(']');
      }
      sb.Append(']');
    }
    sb.Append(",\"freeGameModeSwitch\":").Append(d.freeGameModeSwitch);
    sb.Append(",\"currentGameMode\":").Append((int)d.currentGameMode);
    sb.Append(",\"lastPlayedLevelNewOrder\":").Append(d.lastPlayedLevelNewOrder);
    sb.Append(",\"lastPlayedLevelClassic\":").Append(d.lastPlayedLevelClassic);
    sb.Append("}\n");
    return sb.ToString();
  }
}

public static class Gen {
  const string AppVersion = "0.1.0";  // the game's version when these were made

  // What a first start writes.
  static GameProgressData Fresh() {
    var d = new GameProgressData();
    d.appVersion = AppVersion;
    d.lastPlayedLevelDictionary = new Dictionary<GameMode, int>();
    d.lifesCount = 5;
    d.lifes = new List<LifeItem>();
    d.permanentInventory = new Dictionary<BonusType, int>();
    d.nextLevelChestOpenValue = 10;
    d.statistic = new Dictionary<string, int>();
    d.freeGameModeSwitch = 2;
    d.currentGameMode = GameMode.NewOrder;
    d.lastPlayedLevelNewOrder = 1;
    d.lastPlayedLevelClassic = 1;
    return d;
  }

  static Dictionary<string, int> SortedStatistic(params object[] pairs) {
    var keys = new List<string>();
    var values = new Dictionary<string, int>();
    for (int i = 0; i < pairs.Length; i += 2) { keys.Add((string)pairs[i]); values[(string)pairs[i]] = (int)pairs[i + 1]; }
    keys.Sort(new CodePointOrder());
    var d = new Dictionary<string, int>();
    foreach (var k in keys) d[k] = values[k];
    return d;
  }

  // Every field set, every map and the list holding entries; the version is the app's, so a
  // start with it upgrades nothing (the legacy fields would change if it did).
  static GameProgressData Filled() {
    var d = new GameProgressData();
    d.appVersion = AppVersion;
    d.lastPlayedLevel = 3;
    d.lastPlayedLevelDictionary = new Dictionary<GameMode, int>();
    d.lastPlayedLevelDictionary[GameMode.NewOrder] = 8;
    d.lastPlayedLevelDictionary[GameMode.Classic] = 2;
    d.goldAmount = 12345;
    d.lifesCooldown = new TimeSpan(638400000000000000L);
    d.lifesInfinityCooldown = new TimeSpan(638400360000000000L);
    d.lifesCount = 3;
    d.lifes = new List<LifeItem>();
    d.lifes.Add(new LifeItem("star_chest"));
    d.lifes.Add(new LifeItem("level_chest"));
    d.lifes.Add(new LifeItem("star_chest"));
    d.lifes.Add(null);
    d.lifes.Add(new LifeItem(null));
    d.chestStarsCount = 17;
    d.permanentInventory = new Dictionary<BonusType, int>();
    d.permanentInventory[BonusType.Bomb] = 2;
    d.permanentInventory[BonusType.ColorBomb] = 1;
    d.permanentInventory[BonusType.Rewind] = 4;
    d.permanentInventory[BonusType.Laser] = 3;
    d.permanentInventory[BonusType.TimePause] = 6;
    d.permanentInventory[BonusType.Repaint] = 5;
    d.nextLevelChestOpenValue = 30;
    d.statistic = SortedStatistic("Session", 42, "Wins", 7, "Привет", 1, "日本", 2);
    d.freeGameModeSwitch = 1;
    d.currentGameMode = GameMode.Classic;
    d.lastPlayedLevelNewOrder = 27;
    d.lastPlayedLevelClassic = 14;
    return d;
  }

  // The oldest records: one level number, no per-mode map.
  static GameProgressData OldLevelOnly() {
    var d = new GameProgressData();
    d.appVersion = "0.0.3";
    d.lastPlayedLevel = 7;
    d.goldAmount = 250;
    d.lifesCount = 4;
    d.lifes = new List<LifeItem>();
    d.permanentInventory = new Dictionary<BonusType, int>();
    d.permanentInventory[BonusType.Bomb] = 1;
    d.nextLevelChestOpenValue = 10;
    d.statistic = SortedStatistic("Session", 9);
    return d;
  }

  // Records of the middle versions: levels in the per-mode map.
  static GameProgressData OldPerMode() {
    var d = OldLevelOnly();
    d.appVersion = "0.0.9.5";
    d.lastPlayedLevel = 5;
    d.lastPlayedLevelDictionary = new Dictionary<GameMode, int>();
    d.lastPlayedLevelDictionary[GameMode.NewOrder] = 12;
    d.lastPlayedLevelDictionary[GameMode.Classic] = 4;
    d.freeGameModeSwitch = 1;
    d.currentGameMode = GameMode.Classic;
    return d;
  }

  // Every reference null: no version, no maps, no list.
  static GameProgressData Nulls() {
    var d = new GameProgressData();
    d.lifesCount = 2;
    d.lastPlayedLevel = 4;
    return d;
  }

  // Values outside the enumerations are kept as they are.
  static GameProgressData UnknownMode() {
    var d = Fresh();
    d.currentGameMode = (GameMode)5;
    d.lastPlayedLevelDictionary[(GameMode)(-3)] = 1;
    d.lastPlayedLevelDictionary[GameMode.NewOrder] = 2;
    d.lastPlayedLevelDictionary[(GameMode)7] = 3;
    d.permanentInventory[BonusType.None] = 1;
    d.permanentInventory[(BonusType)99] = 4;
    return d;
  }

  // Many entries: the dictionaries grow through several sizes, the list past its first arrays.
  static GameProgressData Large() {
    var d = Filled();
    var pairs = new List<object>();
    string[] stems = { "level_", "уровень_", "레벨_", "🎯_", "e\u0301_" };
    for (int i = 0; i < 300; i++) { pairs.Add(stems[i % stems.Length] + i); pairs.Add(i * 37 - 1000); }
    d.statistic = SortedStatistic(pairs.ToArray());
    d.lifes = new List<LifeItem>();
    string[] sources = { "star_chest", "level_chest", "reward", null };
    for (int i = 0; i < 40; i++) d.lifes.Add(i % 9 == 8 ? null : new LifeItem(sources[i % sources.Length]));
    d.permanentInventory = new Dictionary<BonusType, int>();
    for (int i = 0; i <= 6; i++) d.permanentInventory[(BonusType)i] = 100 + i;
    d.goldAmount = int.MaxValue;
    d.chestStarsCount = int.MinValue;
    d.lifesCooldown = TimeSpan.MaxValue;
    d.lifesInfinityCooldown = TimeSpan.MinValue;
    return d;
  }

  // Escapes, an empty string, a long one (two-byte length prefix) and characters outside the BMP.
  static GameProgressData Strings() {
    var d = Fresh();
    d.appVersion = "0.1.0\u0000\"\\/\b\f\n\r\t\u0001\u001f\u007f";
    d.lifes.Add(new LifeItem(""));
    d.lifes.Add(new LifeItem(new string('x', 300)));
    d.lifes.Add(new LifeItem("😀 ünïcødé \u2028"));
    d.statistic = SortedStatistic("", 1, "a\"b", 2, "\uFFFD", 3, "𝄞", 4, "\uE000", 5);
    return d;
  }

  // Not what our writer makes, but what the formatter can: objects and strings shared, maps that
  // held entries and were cleared or lost some, lists with spare room and long null runs.
  static GameProgressData Shared() {
    var d = Filled();
    var same = new LifeItem("star_chest");
    string built = new StringBuilder("level").Append("_chest").ToString();  // not interned
    d.lifes = new List<LifeItem>(300);
    d.lifes.Add(same);
    d.lifes.Add(new LifeItem(built));
    d.lifes.Add(same);
    d.lifes.Add(new LifeItem(new StringBuilder("level_").Append("chest").ToString()));
    d.lifes.Add(same);
    d.appVersion = built;  // shares the string of a stored life
    d.lastPlayedLevelDictionary.Clear();
    d.permanentInventory.Remove(BonusType.Rewind);
    d.permanentInventory.Remove(BonusType.Bomb);
    d.permanentInventory[BonusType.Bomb] = 9;  // reuses a freed slot: pairs come out of key order
    d.statistic = new Dictionary<string, int>();
    d.statistic["Wins"] = 3;
    d.statistic["Session"] = 5;
    d.statistic[built] = 1;
    return d;
  }

  // Spare capacity in the list and a cleared map that still has its buckets.
  static GameProgressData Cleared() {
    var d = Fresh();
    d.lifes = new List<LifeItem>(100);
    d.lifes.Add(new LifeItem("star_chest"));
    d.lifes.Add(new LifeItem("reward"));
    d.lifes.Add(new LifeItem("reward2"));
    d.lifes.RemoveAt(1);
    d.statistic["Session"] = 1;
    d.statistic.Clear();
    d.permanentInventory[BonusType.Laser] = 1;
    d.permanentInventory.Remove(BonusType.Laser);
    return d;
  }

  static byte[] Serialize(GameProgressData d) {
    var s = new MemoryStream();
    new BinaryFormatter().Serialize(s, d);
    return s.ToArray();
  }

  static void Write(string dir, string name, GameProgressData d, bool canonical, List<string> canonicalNames) {
    File.WriteAllBytes(Path.Combine(dir, name + ".quorb"), Serialize(d));
    File.WriteAllText(Path.Combine(dir, name + ".json"), CanonicalJson.Of(d), new UTF8Encoding(false));
    if (canonical) canonicalNames.Add(name);
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "gen") {
      var canonical = new List<string>();
#if OTHER_LIBRARY
      var d = Filled();
      d.appVersion = "0.1.0-other-library";
      Write(args[1], "other-library", d, false, canonical);
#else
      Write(args[1], "fresh", Fresh(), true, canonical);
      Write(args[1], "filled", Filled(), true, canonical);
      Write(args[1], "old-level-only", OldLevelOnly(), true, canonical);
      Write(args[1], "old-per-mode", OldPerMode(), true, canonical);
      Write(args[1], "nulls", Nulls(), true, canonical);
      Write(args[1], "unknown-mode", UnknownMode(), true, canonical);
      Write(args[1], "large", Large(), true, canonical);
      Write(args[1], "strings", Strings(), true, canonical);
      Write(args[1], "shared", Shared(), false, canonical);
      Write(args[1], "cleared", Cleared(), false, canonical);
      // Fixtures whose bytes our writer reproduces exactly.
      File.WriteAllText(Path.Combine(args[1], "canonical.txt"), string.Join("\n", canonical) + "\n");
#endif
      return 0;
    }
    if (args.Length == 2 && args[0] == "json") {
      using (var s = File.OpenRead(args[1])) {
        object o = new BinaryFormatter().Deserialize(s);
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        stdout.Write(CanonicalJson.Of((GameProgressData)o));
        stdout.Flush();
      }
      return 0;
    }
    if (args.Length == 1 && args[0] == "bench") {
      var d = Filled();
      byte[] bytes = Serialize(d);
      var f = new BinaryFormatter();
      for (int i = 0; i < 2000; i++) { f.Serialize(new MemoryStream(), d); f.Deserialize(new MemoryStream(bytes)); }
      const int N = 20000;
      var sw = Stopwatch.StartNew();
      for (int i = 0; i < N; i++) f.Serialize(new MemoryStream(4096), d);
      double ser = sw.Elapsed.TotalMilliseconds * 1000 / N;
      sw.Restart();
      for (int i = 0; i < N; i++) f.Deserialize(new MemoryStream(bytes));
      double des = sw.Elapsed.TotalMilliseconds * 1000 / N;
      Console.WriteLine("BinaryFormatter on the filled record ({0} bytes): serialize {1:F1} us, deserialize {2:F1} us", bytes.Length, ser, des);
      return 0;
    }
    Console.Error.WriteLine("usage: gen DIR | json FILE | bench");
    return 2;
  }
}

}  // namespace Quorb
