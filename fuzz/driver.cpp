// caldera-fuzz: a deterministic mutation driver over the core's entry points.
//
//   caldera-fuzz TARGET [--seconds N] [--runs N] [--seed N] [--keep DIR] SEED...
//       mutates the seeds (files or folders) and runs TARGET on each input;
//       the input under test is written to DIR/TARGET-current first, so after a
//       crash it is there to be kept as a regression input.
//   caldera-fuzz TARGET --replay FILE_OR_DIR...
//       runs TARGET once on each file as it is (the kept regression inputs).
//   caldera-fuzz TARGET --dump-seeds [--keep DIR] SEED...
//       writes the seeds as the target prepares them, to see what it starts from.
//   caldera-fuzz --list
//
// The same seed gives the same inputs, so a failure found in CI is found again
// on any machine.
#include "mutator.h"
#include "targets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using caldera::fuzz::Target;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> collect(const std::vector<std::string>& given)
{
    std::vector<fs::path> files;
    for (const auto& g : given) {
        std::error_code ec;
        if (fs::is_directory(g, ec)) {
            std::vector<fs::path> inDir;
            for (const auto& e : fs::directory_iterator(g, ec))
                if (e.is_regular_file(ec))
                    inDir.push_back(e.path());
            std::sort(inDir.begin(), inDir.end());
            files.insert(files.end(), inDir.begin(), inDir.end());
        } else if (fs::is_regular_file(g, ec)) {
            files.emplace_back(g);
        } else {
            std::cerr << "caldera-fuzz: no such seed " << g << "\n";
        }
    }
    return files;
}

int usage()
{
    std::cerr << "usage: caldera-fuzz TARGET [--seconds N] [--runs N] [--seed N] [--keep DIR] SEED...\n"
                 "       caldera-fuzz TARGET --replay FILE_OR_DIR...\n"
                 "       caldera-fuzz --list\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const auto& t : caldera::fuzz::Targets())
            std::cout << t.name << "\t" << t.what << "\n";
        return 0;
    }
    if (args.size() < 2)
        return usage();
    const Target* target = caldera::fuzz::FindTarget(args[0]);
    if (!target) {
        std::cerr << "caldera-fuzz: unknown target " << args[0] << " (see --list)\n";
        return 2;
    }
    double seconds = 10;
    long long runs = -1;
    unsigned long long seed = 1;
    bool replay = false;
    bool dump = false;
    fs::path keep = fs::temp_directory_path();
    std::vector<std::string> seeds;
    for (size_t i = 1; i < args.size(); ++i) {
        const auto& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--seconds" && hasValue)
            seconds = std::strtod(args[++i].c_str(), nullptr);
        else if (a == "--runs" && hasValue)
            runs = std::strtoll(args[++i].c_str(), nullptr, 10);
        else if (a == "--seed" && hasValue)
            seed = std::strtoull(args[++i].c_str(), nullptr, 10);
        else if (a == "--keep" && hasValue)
            keep = args[++i];
        else if (a == "--replay")
            replay = true;
        else if (a == "--dump-seeds")
            dump = true;
        else if (a.rfind("--", 0) == 0)
            return usage();
        else
            seeds.push_back(a);
    }
    const auto files = collect(seeds);
    if (files.empty()) {
        std::cerr << "caldera-fuzz: no seed files\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(keep, ec);
    caldera::fuzz::SetScratchFolder(keep.string());

    if (replay) {
        for (const auto& f : files) {
            std::cout << target->name << ": " << f.string() << std::endl;
            target->run(readFile(f));
        }
        std::cout << target->name << ": " << files.size() << " inputs replayed" << std::endl;
        return 0;
    }

    std::vector<std::string> pool;
    for (const auto& f : files) {
        const std::string bytes = readFile(f);
        if (target->prepare)
            for (auto& s : target->prepare(bytes))
                pool.push_back(std::move(s));
        else
            pool.push_back(bytes);
    }
    if (dump) {
        for (size_t i = 0; i < pool.size(); ++i)
            writeFile(keep / (std::string(target->name) + "-seed-" + std::to_string(i)), pool[i]);
        std::cout << target->name << ": " << pool.size() << " seeds written to " << keep.string() << std::endl;
        return 0;
    }
    caldera::fuzz::Mutator mutator(seed);
    const fs::path current = keep / (std::string(target->name) + "-current");
    const auto start = std::chrono::steady_clock::now();
    long long done = 0;
    // Each seed as it is first, then mutants until the time or run budget is spent.
    for (;; ++done) {
        if (runs >= 0 && done >= runs)
            break;
        if (runs < 0 && done >= static_cast<long long>(pool.size())) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            if (spent.count() >= seconds)
                break;
        }
        std::string input = done < static_cast<long long>(pool.size())
                                ? pool[static_cast<size_t>(done)]
                                : mutator.mutate(pool[mutator.pick(pool.size())], pool);
        writeFile(current, input);
        target->run(input);
    }
    fs::remove(current, ec);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::cout << target->name << ": " << done << " inputs in " << spent.count() << " s, seed " << seed
              << ", no failure" << std::endl;
    return 0;
}
