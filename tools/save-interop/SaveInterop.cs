// Interop check of the player's save file against the runtime's own binary
// formatter. The classes below are the game's saved classes: same names,
// field names, field types and order as player/MyPlayerData.h and the
// content records it reaches.
//   write <file>        writes the late-game player (tests/fixtures/save/player.fun)
//   write-other <file>  writes a file whose root is another class (other.fun)
//   check <file>        reads a file our C++ writer produced and compares every member
//   bench <rounds>      times the formatter on the late-game player
// BuildPlayer() mirrors tests/player/SaveLateGamePlayer.h value for value.
// Texts built at run time are interned: equal texts are one string object,
// as our writer keeps them, so the two files come out byte for byte alike.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public enum sex { none = 0, male = 1, female = 2 }
[Serializable] public enum lineOfWork { none = 0, IT = 1, sales = 2, design = 3, showBusiness = 4, politics = 5, sport = 6, criminal = 7 }
[Serializable] public enum typeJob { none = 0 }
[Serializable] public enum typeUpgrade { none = 0, profit10 = 1, tax10 = 2, profit15 = 3, tax15 = 4, profit20 = 5, tax20 = 6, popularity1 = 7, business1 = 8, taxUpgrade = 9, fireUpgrade = 10, securityUpgrate = 11, hrUpgrade = 12 }
[Serializable] public enum sectionTasks { none = 0, business = 1, crime = 2, career = 3, sport = 4, showBusiness = 5, politics = 6, life = 7 }
[Serializable] public enum typeTask { none = 0 }
[Serializable] public enum typeInfoDay { other = 0, profit = 1, expenses = 2, eventDay = 3 }
[Serializable] public enum typeEvent { none = 0, race = 1, company_tax = 9 }
[Serializable] public enum modeEvent { none = 0, win = 1, defeat = 2 }

[Serializable]
public class Job {
    public string id = "";
    public string idCompany = "";
    public string idBuild = "";
    public string idDistrict = "";
    public string name = "";
    public string idExtraPoints = "";
    public int dayWork;
    public int dayGraph;
    public int pointsWork;
    public float energy;
    public float emotions;
    public lineOfWork lineOfWork;
    public typeJob typeJob;
    public double profitDay;
    public double coefProfitWork = 1.0;
    public double doneWorkToday;
    public (int, int) workDays;
    public Dictionary<string, int> requirements = new Dictionary<string, int>();
    public bool finishWorkToday = true;
}

[Serializable]
public class Car {
    public string id;
    public string idCar;
    public string nameCar = "";
    public double price;
    public double petrolMax;
    public double petrol;
    public int status;
    public int stageUpgrade;
    public int points_charm;
    public int points_popularity;
    public float hp;
    public float speed;
    public bool forSale;
    public string idBuild;
    public float pos_x;
    public float pos_y;
    public float pos_z;
}

[Serializable]
public class Task {
    public string id;
    public string idIcon;
    public string nameTask = "";
    public string infoTask = "";
    public bool done;
    public int indexIcon;
    public typeTask type;
    public sectionTasks section;
    public int countDone;
    public int countNeed;
    public double moneyBonus;
    public string idPoints_1 = "";
    public int countPoints_1;
    public string idPoints_2 = "";
    public int countPoints_2;
}

[Serializable]
public class Course {
    public string id = "";
    public string idParentCourse = "";
    public string idDistrict = "";
    public string name = "";
    public bool done;
    public double price;
    public int level;
}

[Serializable]
public class HomeGoods {
    public string id = "";
    public string idGoods = "";
    public string idParent = "";
    public string name = "";
    public string nameAction = "";
    public double price;
    public int areaM2;
    public int indexIcon;
    public float energy;
    public float emotions;
    public float food;
    public float calories;
    public float time;
    public string needPointsID_1 = "";
    public int needPointsCount_1;
}

[Serializable]
public class Stock {
    public string idCompany = "";
    public Company company;
    public double currentPrice;
}

[Serializable]
public struct structClothesPlayer {
    public string idLook;
    public string idMainSet;
    public Dictionary<string, string> list_extraSets;
    public string idGlasses;
    public string idSunglasses;
    public string idWatches;
    public string idHeadphones;
    public string idHat;
    public string idEarrings;
    public string idChoker;
    public string idBracelet;
    public string idSkin;
    public string idHead;
    public string idHairstyle;
    public string idBeard;
    public double price;
    public int points_charm;
}

[Serializable]
public struct structInventoryItem {
    public string id;
    public string idPlace;
    public double count;
}

[Serializable]
public class Company {
    public string id = "";
    public string idBuild = "";
    public string name = "";
    public string idDistrict = "";
    public bool forSale;
    public bool myCompany;
    public bool fireUpgrade;
    public bool taxUpgrade;
    public bool hrUpgrade;
    public bool securityUpgrade;
    public bool fireInspection;
    public bool taxAudit;
    public bool immigrationInsperction;
    public bool banditRaid;
    public int daysClosed;
    public int extraPointBusiness;
    public int extraPointPopulatiry;
    public double profit;
    public double profitAfterUpgrade;
    public double taxEveryWeek;
    public double coefProfit = 0.001;
    public double coefDividends = 0.00013;
    public double stockTrend;
    public Stock stock;
    public double priceCompany;
    public double currentPriceStock;
    public int countStocksTotal;
    public int controlStocksForBuy;
    public int myStocks;
    public Dictionary<int, double> dict_stockPriceByDays = new Dictionary<int, double>();
    public Dictionary<string, int> requirements = new Dictionary<string, int>();
    public Dictionary<string, Job> jobs = new Dictionary<string, Job>();
    public Dictionary<int, (bool, double, typeUpgrade, double, int, int)> dict_upgrades =
        new Dictionary<int, (bool, double, typeUpgrade, double, int, int)>();
}

[Serializable]
public class Bank {
    public string id = "bank_1";
    public string name = "";
    public string textInfo = "";
    public double summUnderPercents;
    public double actualPercentsForMySumm = 1.0;
    public double summCredit;
    public double creditRate = 12;
    public double minSummUnderPercents = 100;
    public double maxSummUnderPercents = 1000000;
    public double minSummCredit = 100;
    public double maxSummCredit = 10000;
    public double paymentProfit;
    public double paymentCredit;
    public double typeTimeCredit;
    public double daysCredit;
    public double dayCounterCredit;
    public double dayPayment;
    public double statusHistoryBank;
}

[Serializable]
public class CityEvent {
    public string id = "";
    public string idImage = "";
    public string nameEvent = "";
    public string description = "";
    public string idPoint = "";
    public string idCompany = "";
    public Car carRace;
    public typeEvent type;
    public modeEvent mode;
    public bool audit_tax;
    public bool audit_fire;
    public bool audit_immigration;
    public bool bandit_raid;
    public int level;
    public double needMoney;
    public double needPetrol;
    public double bonus_money;
    public float bonus_energy;
    public float bonus_emotions;
    public float bonus_food;
    public float bonus_petrol;
    public float bonus_moves;
    public float bonus_eggs;
    public float bonus_bombs;
    public Dictionary<string, int> dict_bonus_points = new Dictionary<string, int>();
}

[Serializable]
public class MyPlayerData {
    public string namePlayer = "";
    public string namePlayerID = "";
    public string idLook = "";
    public string currentDistrictID = "";
    public string currentIdStoryTask = "";
    public int currentNumberStoryTask;
    public int day = 1;
    public int dayWeek = 1;
    public int successWorkCounter;
    public float energy;
    public float emotions;
    public float food;
    public float intox;
    public float health;
    public sex sex;
    public float weight;
    public float ccalToday;
    public float ccalNorm;
    public float ccalCounter;
    public int skinIndex;
    public int medPayment;
    public int coefPoints = 1;
    public int points_charm;
    public int points_intellect;
    public int points_rhetoric;
    public int points_strenght;
    public int points_popularity;
    public int points_criminal;
    public int points_sport;
    public int points_music;
    public int points_dance;
    public int points_cooking;
    public int points_totalWork;
    public int points_sales;
    public int points_IT;
    public int points_business;
    public int points_design;
    public float strengthPercent;
    public float attractivenessPercent;
    public string currentBuildID = "";
    public string currentCarID = "";
    public int currentDayGift;
    public bool getGiftToday;
    public string nextDayGift = "";
    public DateTime nextDateGift;
    public double balance;
    public float[] position;
    public List<string> apartments = new List<string>();
    public List<structInventoryItem> items = new List<structInventoryItem>();
    public Dictionary<string, Car> cars = new Dictionary<string, Car>();
    public Dictionary<string, List<HomeGoods>> homeItems = new Dictionary<string, List<HomeGoods>>();
    public Dictionary<string, Course> courses = new Dictionary<string, Course>();
    public Dictionary<string, Company> companies = new Dictionary<string, Company>();
    public Dictionary<string, structClothesPlayer> clothes = new Dictionary<string, structClothesPlayer>();
    public Dictionary<string, Task> tasks = new Dictionary<string, Task>();
    public List<CityEvent> list_events = new List<CityEvent>();
    public List<(typeInfoDay, string, string, string)> list_infoEndDay = new List<(typeInfoDay, string, string, string)>();
    public Bank bank;
    public Job job;
}

[Serializable]
public class Other {
    public string name;
    public int count;
}

public static class SaveInterop {
    static string S(string s) { return s == null ? null : string.Intern(s); }
    static string N(int n) { return n.ToString(System.Globalization.CultureInfo.InvariantCulture); }

    static Job LateGameJob() {
        var j = new Job();
        j.id = "job_12";
        j.name = "Senior developer";
        j.idExtraPoints = "points_IT";
        j.dayWork = 3;
        j.energy = -22.5f;
        j.emotions = -10.25f;
        j.lineOfWork = lineOfWork.IT;
        j.profitDay = 850;
        j.workDays = (5, 2);
        j.requirements.Add("points_IT", 100);
        j.requirements.Add("points_intellect", 80);
        return j;
    }

    static Company LateGameCompany(int n, Job playerJob, int day) {
        var c = new Company();
        c.id = S("company_" + N(n));
        c.idBuild = S("build_company_" + N(n));
        c.name = S("Company " + N(n));
        c.forSale = n % 2 == 0;
        c.myCompany = n % 5 == 0;
        c.fireUpgrade = n % 10 == 0;
        c.taxUpgrade = n % 15 == 0;
        c.hrUpgrade = n % 20 == 0;
        c.securityUpgrade = n % 25 == 0;
        c.fireInspection = n == 7;
        c.taxAudit = n == 10;
        c.immigrationInsperction = n == 15;
        c.banditRaid = n == 20;
        c.daysClosed = n % 4;
        c.extraPointBusiness = n % 2;
        c.extraPointPopulatiry = n % 3 == 0 ? 1 : 0;
        c.profit = 12.5 * n;
        c.profitAfterUpgrade = 13.75 * n;
        c.taxEveryWeek = 40.5 * n;
        c.stockTrend = n % 6 == 0 ? 2.5 : 0;
        c.priceCompany = 250000.0 * n;
        c.currentPriceStock = 100.0 + 3.5 * n;
        c.countStocksTotal = 10000 + 100 * n;
        c.controlStocksForBuy = 5000 + 50 * n;
        c.myStocks = n % 5 == 0 ? 5000 + 50 * n : n * 7;
        for (int d = -10; d <= day; d++) c.dict_stockPriceByDays.Add(d, 100.0 + 3.5 * n + 0.25 * d);
        c.requirements.Add("points_business", 5 * n);
        c.requirements.Add("points_charm", n);
        if (n == 3) c.jobs.Add(playerJob.id, playerJob);
        if (n == 4) {
            var j = new Job();
            j.id = "job_40";
            j.name = "Shop manager";
            j.lineOfWork = lineOfWork.sales;
            j.profitDay = 320.5;
            j.workDays = (2, 2);
            j.requirements.Add("points_sales", 30);
            c.jobs.Add(j.id, j);
        }
        for (int level = 1; level <= 12; level++)
            c.dict_upgrades.Add(level, (level <= n % 13, 5000.0 * level + n, (typeUpgrade)level,
                                        level % 2 == 1 ? 10.0 : 0.0, 50 + 5 * level, 2 * level));
        return c;
    }

    public static MyPlayerData BuildPlayer() {
        var p = new MyPlayerData();
        p.namePlayer = "Ann Lee";
        p.namePlayerID = "AnnLee_417";
        p.idLook = "Set_8_482913573104";
        p.currentDistrictID = "district_3";
        p.currentIdStoryTask = "";
        p.currentNumberStoryTask = 30;
        p.day = 187;
        p.dayWeek = 5;
        p.successWorkCounter = 14;
        p.energy = 62.5f;
        p.emotions = 81.25f;
        p.food = 47.75f;
        p.intox = 12.5f;
        p.health = 93.5f;
        p.sex = sex.female;
        p.skinIndex = 2;
        p.coefPoints = 2;
        p.points_charm = 77;
        p.points_intellect = 145;
        p.points_rhetoric = 96;
        p.points_strenght = 64;
        p.points_popularity = 512;
        p.points_criminal = 23;
        p.points_sport = 88;
        p.points_music = 12;
        p.points_dance = 9;
        p.points_cooking = 31;
        p.points_totalWork = 402;
        p.points_sales = 57;
        p.points_IT = 133;
        p.points_business = 268;
        p.points_design = 41;
        p.strengthPercent = 35.5f;
        p.attractivenessPercent = 48.25f;
        p.currentBuildID = "build_house_2";
        p.currentCarID = "";
        p.currentDayGift = 4;
        p.getGiftToday = true;
        p.nextDayGift = "";
        p.nextDateGift = new DateTime(638514432000000000L, DateTimeKind.Local);
        p.balance = 1234567.89;
        p.position = null;
        p.apartments.Add("build_house_2");
        p.apartments.Add("build_villa_5");

        for (int i = 0; i < 3; i++) {
            var car = new Car();
            car.id = S("car_41526370" + N(i));
            car.idCar = S("Car_" + N(i + 1) + "A");
            car.nameCar = S("Car " + N(i + 1));
            car.price = 25000.0 * (i + 1);
            car.petrolMax = 60;
            car.petrol = 30.5 - i;
            car.status = i + 1;
            car.stageUpgrade = i;
            car.points_charm = 10 * (i + 1);
            car.points_popularity = 5 * i;
            car.hp = 150.5f + 50 * i;
            car.speed = 180.25f + 20 * i;
            car.forSale = true;
            if (i < 2) car.idBuild = "build_house_2";
            car.pos_x = 12.5f * i;
            car.pos_y = 0.25f;
            car.pos_z = -3.75f * i;
            p.cars.Add(car.id, car);
        }

        string[] homes = { "build_house_2", "build_house_2", "build_house_2", "build_villa_5" };
        for (int g = 0; g < 4; g++) {
            var goods = new HomeGoods();
            goods.id = S("homeGoods_item_" + N(g));
            goods.idGoods = S("homeGoods_" + N(g + 1));
            goods.idParent = homes[g];
            goods.name = S("Goods " + N(g));
            goods.nameAction = S("Use goods " + N(g));
            goods.price = 450.0 + 125 * g;
            goods.areaM2 = 2 + g;
            goods.indexIcon = g;
            goods.energy = 5.5f + g;
            goods.emotions = 3.25f * g;
            goods.calories = 0.5f * g;
            goods.needPointsID_1 = g % 2 == 0 ? "points_charm" : "";
            goods.needPointsCount_1 = 10 * g;
            if (!p.homeItems.ContainsKey(homes[g])) p.homeItems.Add(homes[g], new List<HomeGoods>());
            p.homeItems[homes[g]].Add(goods);
        }
        p.homeItems.Add("build_apartments_1", new List<HomeGoods>());

        for (int c = 0; c < 4; c++) {
            var course = new Course();
            course.id = S("course_" + N(c + 1));
            course.idParentCourse = c == 0 ? "" : S("course_" + N(c));
            course.idDistrict = "district_2";
            course.name = S("Course " + N(c + 1));
            course.done = c < 3;
            course.price = 800.0 * (c + 1);
            course.level = c % 3 + 1;
            p.courses.Add(course.id, course);
        }

        var job = LateGameJob();
        for (int n = 1; n <= 52; n++) {
            var company = LateGameCompany(n, job, p.day);
            p.companies.Add(company.id, company);
        }

        for (int k = 0; k < 3; k++) {
            var look = new structClothesPlayer();
            look.idLook = k == 0 ? p.idLook : S("Set_" + N(k + 3) + "_10000" + N(k));
            look.idMainSet = S("Set_" + N(k == 0 ? 8 : k + 3));
            look.list_extraSets = new Dictionary<string, string>();
            if (k == 0) {
                look.list_extraSets.Add("ExtraSet_1", "TCP_Male_Item_1_2");
                look.list_extraSets.Add("ExtraSet_2", "TCP_Male_Item_4");
            }
            if (k == 2) look.list_extraSets.Add("ExtraSet_3", "");
            if (k == 1) look.idGlasses = "Glasses_2";
            if (k == 2) look.idSunglasses = "";
            if (k == 0) look.idWatches = "Watch_1";
            if (k == 2) look.idEarrings = "Earrings_3";
            look.idSkin = "Skin_2";
            look.idHead = "Head_4";
            look.idHairstyle = "TCP_Female_Hairstyle_03";
            if (k == 0) look.idBeard = "";
            look.price = 10.0 + 90 * k;
            look.points_charm = 3 * k;
            p.clothes.Add(look.idLook, look);
        }
        // A look without pieces (null, not empty) and two looks sharing theirs.
        var sharedSets = new Dictionary<string, string>();
        sharedSets.Add("ExtraSet_1", "TCP_Male_Item_9_1");
        for (int k = 3; k < 6; k++) {
            var look = new structClothesPlayer();
            look.idLook = S("Set_" + N(k == 3 ? 1 : 9) + "_10000" + N(k));
            look.idMainSet = S("Set_" + N(k == 3 ? 1 : 9));
            if (k > 3) look.list_extraSets = sharedSets;
            look.idSkin = "Skin_2";
            look.price = 25.5 * k;
            look.points_charm = k;
            p.clothes.Add(look.idLook, look);
        }

        for (int n = 1; n <= 132; n++) {
            var t = new Task();
            t.id = S("task_" + N(n));
            t.nameTask = S("Task " + N(n));
            t.infoTask = S("Reach goal " + N(n));
            t.done = n % 3 == 0;
            t.indexIcon = n % 20;
            t.type = (typeTask)n;
            t.section = (sectionTasks)(1 + n % 7);
            t.countDone = n % 3 == 0 ? 10 : n % 10;
            t.countNeed = 10;
            t.moneyBonus = 100.0 * n;
            t.idPoints_1 = n % 4 == 0 ? "" : "points_business";
            t.countPoints_1 = n % 9;
            p.tasks.Add(t.id, t);
        }

        var raceCar = new Car();
        raceCar.idCar = "Car_5A";
        raceCar.price = 64000;
        raceCar.petrolMax = 70;
        raceCar.status = 3;
        raceCar.points_charm = 25;
        raceCar.points_popularity = 10;
        raceCar.hp = 420.5f;
        raceCar.speed = 290.75f;
        for (int e = 0; e < 3; e++) {
            var ev = new CityEvent();
            ev.id = S("event_" + N(e));
            if (e < 2) {
                ev.idImage = "icon_race";
                ev.nameEvent = "Street race";
                ev.description = "Win the race";
                ev.idPoint = S("Race" + N(e + 1) + "_Start");
                ev.carRace = raceCar;
                ev.type = typeEvent.race;
                ev.mode = e == 1 ? modeEvent.win : modeEvent.none;
                ev.level = 6 + e;
                ev.needMoney = 5000 + 3000 * e;
                ev.needPetrol = 12.5;
                ev.bonus_money = e == 0 ? 15000 : 22000.5;
                ev.bonus_emotions = 10.5f;
                ev.dict_bonus_points.Add("points_popularity", 3 + e);
                if (e == 1) ev.dict_bonus_points.Add("points_sport", 2);
            } else {
                ev.idImage = "icon_tax";
                ev.nameEvent = "Tax audit";
                ev.idPoint = "build_company_10";
                ev.idCompany = "company_10";
                ev.type = typeEvent.company_tax;
                ev.level = 5;
                ev.needMoney = 12000;
                ev.bonus_moves = 3;
                ev.bonus_eggs = 2;
            }
            p.list_events.Add(ev);
        }

        p.list_infoEndDay.Add((typeInfoDay.profit, "Total profit", "+1520$", "green"));
        p.list_infoEndDay.Add((typeInfoDay.expenses, "Credit payment", "-1250$", "red"));
        p.list_infoEndDay.Add((typeInfoDay.other, "Points Business", "+4", "orange"));
        p.list_infoEndDay.Add((typeInfoDay.eventDay, "Street race", "", "green"));

        var bank = new Bank();
        bank.summUnderPercents = 250000;
        bank.actualPercentsForMySumm = 1.5;
        bank.summCredit = 15000;
        bank.creditRate = 10;
        bank.minSummCredit = 200;
        bank.maxSummCredit = 20000;
        bank.paymentProfit = 3750;
        bank.paymentCredit = 1250;
        bank.typeTimeCredit = 2;
        bank.daysCredit = 62;
        bank.dayCounterCredit = 3;
        bank.dayPayment = 5;
        bank.statusHistoryBank = 1;
        p.bank = bank;
        p.job = job;
        return p;
    }

    static bool Same(object a, object b, string path, List<string> errors) {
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
        var got = root as MyPlayerData;
        if (got == null) { Console.Error.WriteLine("root is not a MyPlayerData: " + root); return 2; }
        var errors = new List<string>();
        Same(BuildPlayer(), got, "player", errors);
        if (got.position != null) errors.Add("player.position: not null");
        if (got.items == null || got.items.Count != 0) errors.Add("player.items: not an empty list");
        if (!ReferenceEquals(got.list_events[0].carRace, got.list_events[1].carRace))
            errors.Add("player.list_events: the shared race car came back as copies");
        if (!ReferenceEquals(got.job, got.companies["company_3"].jobs["job_12"]))
            errors.Add("player.job: the company's job came back as a copy");
        if (got.clothes["Set_1_100003"].list_extraSets != null)
            errors.Add("player.clothes: a null list_extraSets came back as a dictionary");
        if (!ReferenceEquals(got.clothes["Set_9_100004"].list_extraSets, got.clothes["Set_9_100005"].list_extraSets))
            errors.Add("player.clothes: the shared list_extraSets came back as copies");
        foreach (var e in errors) Console.Error.WriteLine("mismatch " + e);
        if (errors.Count > 0) return 1;
        Console.WriteLine("save check ok: all 59 members equal, position null, items empty, shared objects kept");
        return 0;
    }

    static void Write(string file, object graph) {
        using (var fs = File.Create(file)) new BinaryFormatter().Serialize(fs, graph);
    }

    // Save: serialise and write the file (flushed to disk, as ours is); load:
    // read the file and deserialise. Also the in-memory halves alone.
    static void Bench(int rounds) {
        var graph = BuildPlayer();
        var fmt = new BinaryFormatter();
        string file = Path.Combine(Path.GetTempPath(), "save-bench-" + Process.GetCurrentProcess().Id + ".fun");
        byte[] bytes = null;
        for (int i = 0; i < 5; i++) {
            var ms = new MemoryStream(); fmt.Serialize(ms, graph); bytes = ms.ToArray();
            fmt.Deserialize(new MemoryStream(bytes));
        }
        var sw = Stopwatch.StartNew();
        for (int i = 0; i < rounds; i++) { var ms = new MemoryStream(); fmt.Serialize(ms, graph); }
        double ser = sw.Elapsed.TotalMilliseconds / rounds;
        sw.Restart();
        for (int i = 0; i < rounds; i++) fmt.Deserialize(new MemoryStream(bytes));
        double de = sw.Elapsed.TotalMilliseconds / rounds;
        sw.Restart();
        for (int i = 0; i < rounds; i++) {
            using (var fs = new FileStream(file, FileMode.Create)) { fmt.Serialize(fs, graph); fs.Flush(true); }
        }
        double save = sw.Elapsed.TotalMilliseconds / rounds;
        sw.Restart();
        for (int i = 0; i < rounds; i++) {
            using (var fs = File.OpenRead(file)) fmt.Deserialize(fs);
        }
        double load = sw.Elapsed.TotalMilliseconds / rounds;
        File.Delete(file);
        Console.WriteLine("reference formatter, late-game player (" + bytes.Length + " bytes): " +
                          "save (serialise + write + flush) " + save.ToString("F3") + " ms, load (read + deserialise) " +
                          load.ToString("F3") + " ms; in memory: serialise " + ser.ToString("F3") + " ms, deserialise " +
                          de.ToString("F3") + " ms");
    }

    public static int Main(string[] args) {
        if (args.Length < 1) { Console.Error.WriteLine("usage: write|write-other|check <file> | bench <rounds>"); return 64; }
        switch (args[0]) {
            case "write": Write(args[1], BuildPlayer()); return 0;
            case "write-other": Write(args[1], new Other { name = "other", count = 3 }); return 0;
            case "check": return Check(args[1]);
            case "bench": Bench(args.Length > 1 ? int.Parse(args[1]) : 50); return 0;
        }
        Console.Error.WriteLine("unknown mode " + args[0]);
        return 64;
    }
}
