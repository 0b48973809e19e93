#include "content/DataGame.h"

void DataGame::loadData(MyPlayer*) {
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
