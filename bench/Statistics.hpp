#ifndef TAVORIN_BENCH_STATISTICS_HPP
#define TAVORIN_BENCH_STATISTICS_HPP

#include <vector>

/// Summaries of repeated measurements.
namespace Statistics
{
/// \brief The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

/// \brief The arithmetic mean; 0 for none.
double Mean(const std::vector<double>& values);

/// \brief The nearest-rank percentile (0 < percent <= 100): the smallest value that at least percent of
/// the values do not exceed; 0 for none.
double Percentile(std::vector<double> values, double percent);

/// \brief The smallest value; 0 for none.
double Smallest(const std::vector<double>& values);

/// \brief The largest value; 0 for none.
double Largest(const std::vector<double>& values);

/// \brief Each value of numerators divided by the value at the same place in denominators.
std::vector<double> Ratios(const std::vector<double>& numerators, const std::vector<double>& denominators);
}

#endif
