#include "content/DataGame.h"

void DataGame::loadData(PlayerTables*) {
    // Products first: recipes and drinks take their names from them.
    loadProducts();
    loadFood();
    loadFastfood();
    loadAlco();
    loadJobs(nullptr);
    loadHomeGoods();
    loadCourses();
    loadHelps();
    loadCars();
    loadStoryTasks();
}
