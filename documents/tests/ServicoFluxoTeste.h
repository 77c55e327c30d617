#pragma once
// A stand-in for the document-flow service on the local HTTPS test service:
// the anonymous access, persons and users, the login with a password and
// with a key, registrations, folders and files of the file API, each
// answering as the service does. What it knows is set before the calls.
#include "platform/testkit/TestHttpsServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <map>
#include <mutex>

namespace ServicoFluxoTeste_ {

inline TRespostaTeste json(int status, const QJsonObject& o)
{
    return TRespostaTeste::Json(status, QJsonDocument(o).toJson(QJsonDocument::Compact));
}

inline TRespostaTeste json(int status, const QJsonArray& a)
{
    return TRespostaTeste::Json(status, QJsonDocument(a).toJson(QJsonDocument::Compact));
}

} // namespace ServicoFluxoTeste_

class ServicoFluxoTeste {
public:
    struct TPessoa {
        qint64 id;
        QString login; // the internal user's login
    };

    ServicoFluxoTeste()
    {
        using namespace ServicoFluxoTeste_;
        // The browser's addresses carry a doubled slash after the base.
        srv.Rota("GET", QStringLiteral("/+api/auth/ping"), [](const TRequisicaoRecebida&) { return json(200, QJsonObject{}); });
        srv.Rota("GET", QStringLiteral("/+api/auth/anonymous"),
                 [](const TRequisicaoRecebida&) { return json(200, QJsonObject{{"access", "anonimo"}}); });
        srv.Rota("GET", QStringLiteral("/+api/fluxo/pessoas"), [this](const TRequisicaoRecebida& r) {
            const QString prefixo = QStringLiteral("documento_pes,eq,");
            const QString filtro = QString::fromUtf8(r.Param("fields"));
            std::lock_guard<std::mutex> lock(m);
            QJsonArray data;
            if (filtro.startsWith(prefixo)) {
                const auto it = pessoas.find(filtro.mid(prefixo.size()));
                if (it != pessoas.end())
                    data.append(QJsonObject{{"id_pes", it->second.id}, {"documento_pes", it->first}, {"nome_pes", "PESSOA"}});
            }
            return json(200, QJsonObject{{"data", data}});
        });
        srv.Rota("GET", QStringLiteral("/+api/auth/users"), [this](const TRequisicaoRecebida& r) {
            const QString filtro = QString::fromUtf8(r.Param("fields"));
            std::lock_guard<std::mutex> lock(m);
            QJsonArray data;
            for (const auto& [cpf, p] : pessoas)
                if (filtro == QStringLiteral("id_pes_usr,eq,%1;tipo_usr,eq,0").arg(p.id))
                    data.append(QJsonObject{{"id_usr", p.id * 10}, {"login_usr", p.login}});
            return json(200, QJsonObject{{"data", data}});
        });
        srv.Rota("POST", QStringLiteral("/+api/auth/login"), [this](const TRequisicaoRecebida& r) {
            const QJsonObject corpo = QJsonDocument::fromJson(r.Corpo).object();
            std::lock_guard<std::mutex> lock(m);
            if (corpo.value("password").toString() != senha)
                return json(401, QJsonObject{{"error", erroSenha}});
            return json(200, QJsonObject{{"bearer", kChaveSenha}});
        });
        srv.Rota("GET", QStringLiteral("/+api/auth/login"), [](const TRequisicaoRecebida& r) {
            if (r.Cabecalho("Authorization") != kChaveSenha.toUtf8() || r.Cabecalho("x-system") != "KWIM")
                return json(401, QJsonObject{{"error", "Chave inválida"}});
            return json(200, QJsonObject{{"access", kAccess}, {"refresh", kRefresh}});
        });
        srv.Rota("GET", QStringLiteral("/+api/auth/login/keys/new"),
                 [](const TRequisicaoRecebida&) { return json(200, QJsonObject{{"bearer", kChaveToken}}); });

        srv.Rota("GET", QStringLiteral("/+api/files/cadastros"), [this](const TRequisicaoRecebida&) {
            std::lock_guard<std::mutex> lock(m);
            QJsonArray lista;
            if (cadastroExistente > 0)
                lista.append(QJsonObject{{"cod_cad", cadastroExistente}});
            return json(200, lista);
        });
        srv.Rota("POST", QStringLiteral("/+api/files/cadastros"), [this](const TRequisicaoRecebida& r) {
            const QJsonObject corpo = QJsonDocument::fromJson(r.Corpo).object();
            std::lock_guard<std::mutex> lock(m);
            if (statusNovoCadastro >= 400)
                return json(statusNovoCadastro, QJsonObject{{"error", "recusado"}});
            return json(200, QJsonObject{{"cod_cad", kNovoCadastro},
                                         {"origem_cad", corpo.value("origem_cad")},
                                         {"tabela_cad", corpo.value("tabela_cad")},
                                         {"sistema_cad", corpo.value("sistema_cad")},
                                         {"cod_pas", kNovoCadastro + 1},
                                         {"descr_pas", "raiz"}});
        });
        srv.Rota("GET", QStringLiteral("/+api/files/cadastros/(\\d+)/pastas"), [this](const TRequisicaoRecebida&) {
            std::lock_guard<std::mutex> lock(m);
            return json(200, QJsonArray{QJsonObject{{"cod_pas", pastaRaiz}}});
        });
        srv.Rota("POST", QStringLiteral("/+api/files/pastas/(\\d+)"),
                 [](const TRequisicaoRecebida&) { return json(201, QJsonObject{{"cod_pas", kNovaPasta}}); });
        srv.Rota("POST", QStringLiteral("/+api/files/arquivos"),
                 [](const TRequisicaoRecebida&) { return json(201, QJsonObject{{"cod_arq", kNovoArquivo}}); });
        srv.Rota("DELETE", QStringLiteral("/+api/files/arquivos/(\\d+)"),
                 [](const TRequisicaoRecebida&) { return TRespostaTeste::Texto(204, QByteArray(), "application/json"); });
        srv.Rota("PATCH", QStringLiteral("/+api/files/arquivos/(\\d+)"),
                 [](const TRequisicaoRecebida&) { return json(200, QJsonObject{}); });
        srv.Rota("GET", QStringLiteral("/+api/files/arquivos/(\\d+)/download"), [this](const TRequisicaoRecebida& r) {
            std::lock_guard<std::mutex> lock(m);
            const auto it = arquivos.find(r.Capturas.value(0).toLongLong());
            if (it == arquivos.end())
                return TRespostaTeste::Texto(404, "<html>Not Found</html>");
            return TRespostaTeste::Texto(200, it->second, "application/octet-stream");
        });
    }

    QString Url() const { return srv.UrlBase(); }

    // What the service knows, by CPF digits.
    void Pessoa(const QString& cpf, qint64 id, const QString& login)
    {
        std::lock_guard<std::mutex> lock(m);
        pessoas[cpf] = {id, login};
    }
    void LimpaPessoas()
    {
        std::lock_guard<std::mutex> lock(m);
        pessoas.clear();
    }
    void Senha(const QString& s)
    {
        std::lock_guard<std::mutex> lock(m);
        senha = s;
    }
    void ErroSenha(const QString& e)
    {
        std::lock_guard<std::mutex> lock(m);
        erroSenha = e;
    }
    void Arquivo(qint64 id, const QByteArray& conteudo)
    {
        std::lock_guard<std::mutex> lock(m);
        arquivos[id] = conteudo;
    }
    // The registration the service finds by origin, table and system (0: none).
    void CadastroExistente(qint64 id)
    {
        std::lock_guard<std::mutex> lock(m);
        cadastroExistente = id;
    }
    void PastaRaiz(qint64 id)
    {
        std::lock_guard<std::mutex> lock(m);
        pastaRaiz = id;
    }
    void StatusNovoCadastro(int status)
    {
        std::lock_guard<std::mutex> lock(m);
        statusNovoCadastro = status;
    }

    // Requests of a method and path (below the address, any number of slashes).
    std::vector<TRequisicaoRecebida> Recebidas(const QByteArray& metodo, const QString& caminho) const
    {
        return srv.Recebidas(metodo, QStringLiteral("/+") + caminho);
    }
    std::vector<TRequisicaoRecebida> Todas() const { return srv.Recebidas(); }
    void LimparRecebidas() { srv.LimparRecebidas(); }

    static inline const QString kChaveSenha = QStringLiteral("CHAVE-SENHA");
    static inline const QString kChaveToken = QStringLiteral("CHAVE-TOKEN");
    static inline const QString kAccess = QStringLiteral("ACESSO-1");
    static inline const QString kRefresh = QStringLiteral("RENOVA-1");
    static constexpr qint64 kNovoCadastro = 950;
    static constexpr qint64 kNovaPasta = 77;
    static constexpr qint64 kNovoArquivo = 5;

private:
    mutable std::mutex m;
    std::map<QString, TPessoa> pessoas;
    QString senha = QStringLiteral("segredo");
    QString erroSenha = QStringLiteral("Usuário ou senha inválidos");
    std::map<qint64, QByteArray> arquivos;
    qint64 cadastroExistente = 0;
    qint64 pastaRaiz = 901;
    int statusNovoCadastro = 200;
    // Last: it stops answering before what it answers from goes.
    TestHttpsServer srv;
};
