// The local HTTP test server in Qt's types, for the window tests.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "tests/support/http_test_server.h"

namespace myrtavo::test {

// Each method converts the Qt arguments to the standard strings HttpTestServer takes, calls the
// base method of the same name, and converts any result back to Qt types; the constructors are
// inherited unchanged.
class QtHttpTestServer : public HttpTestServer {
  public:
    using HttpTestServer::HttpTestServer;

    QString url(const QString& path = QStringLiteral("/chart.png")) const {
        return QString::fromStdString(HttpTestServer::url(path.toStdString()));
    }
    void answer(const QByteArray& response) { HttpTestServer::answer(response.toStdString()); }
    // sentAtOnce is passed on to answerHeld as a std::size_t.
    void answerHeld(const QByteArray& response, qsizetype sentAtOnce) {
        HttpTestServer::answerHeld(response.toStdString(), static_cast<std::size_t>(sentAtOnce));
    }
    // Builds a new list each call, one QByteArray per recorded request, in the order the base
    // class returns them.
    QList<QByteArray> requests() const {
        QList<QByteArray> requests;
        for (const std::string& request : HttpTestServer::requests())
            requests.append(QByteArray::fromStdString(request));
        return requests;
    }
    static QByteArray Ok(const QByteArray& body) {
        return QByteArray::fromStdString(HttpTestServer::Ok(body.toStdString()));
    }
};

}  // namespace myrtavo::test
