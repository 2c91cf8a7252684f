// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainter>

namespace pickora {

// Ends a painter still open on a job when it goes out of scope, so the next job can start.
class OpenJob {
public:
    explicit OpenJob(QPainter& painter)
        : painter_(painter) {}
    ~OpenJob() {
        if (painter_.isActive())
            painter_.end();
    }
    OpenJob(const OpenJob&) = delete;
    OpenJob& operator=(const OpenJob&) = delete;

private:
    QPainter& painter_;
};

} // namespace pickora
