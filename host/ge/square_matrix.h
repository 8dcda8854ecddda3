// Operations shared by the 3x3 and 4x4 matrices, on plain square arrays.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace ge_detail {

template <int N>
void setIdentity(double (&m)[N][N]) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N]) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      double sum = 0;
      for (int k = 0; k < N; ++k) sum += a[r][k] * b[k][c];
      out[r][c] = sum;
    }
}

// Gauss-Jordan with partial pivoting; returns the determinant, and the inverse when it is not
// smaller than tol relative to the largest entry.
template <int N>
double invert(const double (&in)[N][N], double (&out)[N][N], bool& invertible, double tol) {
  double a[N][N];
  double scale = 0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      a[r][c] = in[r][c];
      scale = std::max(scale, std::fabs(in[r][c]));
    }
  setIdentity(out);
  double det = 1;
  invertible = scale > 0;
  for (int col = 0; col < N && invertible; ++col) {
    int pivot = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) <= tol * scale) {
      invertible = false;
      det = 0;
      break;
    }
    if (pivot != col) {
      std::swap(a[pivot], a[col]);
      std::swap(out[pivot], out[col]);
      det = -det;
    }
    double p = a[col][col];
    det *= p;
    for (int c = 0; c < N; ++c) {
      a[col][c] /= p;
      out[col][c] /= p;
    }
    for (int r = 0; r < N; ++r) {
      if (r == col || a[r][col] == 0) continue;
      double f = a[r][col];
      for (int c = 0; c < N; ++c) {
        a[r][c] -= f * a[col][c];
        out[r][c] -= f * out[col][c];
      }
    }
  }
  return invertible ? det : 0.0;
}

template <int N>
double maxAbsEntry(const double (&m)[N][N]) {
  double n = 0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) n = std::max(n, std::fabs(m[r][c]));
  return n;
}

template <int N>
bool entriesEqual(const double (&a)[N][N], const double (&b)[N][N], double tol) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c)
      if (std::fabs(a[r][c] - b[r][c]) > tol) return false;
  return true;
}

// Checks the linear part (first N-1 rows and columns) of an affine matrix: the last row must be
// (0 ... 0 1), the axes (columns) perpendicular, and with uniform also of equal length.
template <int N>
bool isOrtho(const double (&m)[N][N], bool uniform, double tol) {
  for (int c = 0; c < N - 1; ++c)
    if (std::fabs(m[N - 1][c]) > tol) return false;
  if (std::fabs(m[N - 1][N - 1] - 1) > tol) return false;
  double len[N - 1];
  for (int c = 0; c < N - 1; ++c) {
    double s = 0;
    for (int r = 0; r < N - 1; ++r) s += m[r][c] * m[r][c];
    len[c] = std::sqrt(s);
    if (len[c] <= tol) return false;
  }
  for (int a = 0; a < N - 1; ++a)
    for (int b = a + 1; b < N - 1; ++b) {
      double dot = 0;
      for (int r = 0; r < N - 1; ++r) dot += m[r][a] * m[r][b];
      if (std::fabs(dot) / (len[a] * len[b]) > tol) return false;
      if (uniform && std::fabs(len[a] - len[b]) > tol * std::max(len[a], len[b])) return false;
    }
  return true;
}

// The longest axis (column of the linear part).
template <int N>
double largestAxis(const double (&m)[N][N]) {
  double best = 0;
  for (int c = 0; c < N - 1; ++c) {
    double s = 0;
    for (int r = 0; r < N - 1; ++r) s += m[r][c] * m[r][c];
    best = std::max(best, std::sqrt(s));
  }
  return best;
}

}  // namespace ge_detail
