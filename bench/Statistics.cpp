/*
 * Stateless arithmetic on lists of measurements; the functions that sort take their list by value,
 * so the caller's order, on which the pairing in Ratios depends, stays as it was.
 */
#include "bench/Statistics.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

double Statistics::Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Five values give index 2, the middle one; four also give 2, so indexes 1 and 2 are averaged.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Statistics::Mean(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    // The start value 0.0 keeps the sum a double; an int 0 would cut off the fraction at each
    // step.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Statistics::Percentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 95 percent of 10 values, 9.5 rounds up to rank 10, which is index 9.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Statistics::Smallest(const std::vector<double>& values)
{
    // An empty list's min_element is end(), which must not be dereferenced.
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Statistics::Largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::vector<double> Statistics::Ratios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> ratios;
    // Values beyond the shorter list's end have no partner and are left out.
    for (std::size_t i = 0; i < numerators.size() && i < denominators.size(); ++i)
        ratios.push_back(numerators[i] / denominators[i]);
    return ratios;
}
