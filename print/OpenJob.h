// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainter>

#include <functional>
#include <utility>

namespace pickora {

// Ends a painter still open on a job when it goes out of scope, so the next job can start;
// abandon, when given, first drops what the job had drawn.
class OpenJob {
public:
    explicit OpenJob(QPainter& painter, std::function<void()> abandon = {})
        : painter_(painter)
        , abandon_(std::move(abandon)) {}
    ~OpenJob() {
        if (painter_.isActive()) {
            if (abandon_)
                abandon_();
            painter_.end();
        }
    }
    OpenJob(const OpenJob&) = delete;
    OpenJob& operator=(const OpenJob&) = delete;

private:
    QPainter& painter_;
    std::function<void()> abandon_;
};

} // namespace pickora
