#include "checks/seed/TExecutorFontes.h"

#include "checks/TVerificacoesCadastro.h"
#include "core/FuncoesMensagens.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"
#include "platform/text/Regional.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

namespace TExecutorFontes_ {

const std::optional<QString> kNenhum;

// The tables whose rows may name a code of the seed's tables, and the column.
const char* const kReferencias[] = {"PPA_ACOES", "DESCON", "DESCON_DETALHE", "DESDIS", "RECORC",
                                    "DESORC", "RECDIS", "EXTRA", "CADCONV_DETALHE"};

QString colunaCodigo(TTabelaFonte t) { return NomeTabelaFonte(t); }

bool temColuna(TFDConnection& c, const QString& tabela, const QString& coluna)
{
    return c.ExecSQLScalar(
                QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C"),
                {Variant(tabela), Variant(coluna)})
               .toInt64() > 0;
}

// The referencing tables of this database that have the column.
QStringList referencias(TFDConnection& c, const QString& coluna)
{
    QStringList r;
    for (const char* ref : kReferencias)
        if (temColuna(c, QString::fromLatin1(ref), coluna))
            r << QString::fromLatin1(ref);
    return r;
}

} // namespace TExecutorFontes_

QString NomeTabelaFonte(TTabelaFonte t)
{
    switch (t) {
    case TTabelaFonte::FONINDUSO: return QStringLiteral("FONINDUSO");
    case TTabelaFonte::FONGRUPO: return QStringLiteral("FONGRUPO");
    case TTabelaFonte::FONCODIGO: return QStringLiteral("FONCODIGO");
    case TTabelaFonte::FONRO: return QStringLiteral("FONRO");
    case TTabelaFonte::VINGRUPO: return QStringLiteral("VINGRUPO");
    case TTabelaFonte::VINCODIGO: return QStringLiteral("VINCODIGO");
    }
    return QString();
}

int ParametrosTabelaFonte(TTabelaFonte t)
{
    switch (t) {
    case TTabelaFonte::FONINDUSO:
    case TTabelaFonte::FONRO: return 2;
    case TTabelaFonte::FONGRUPO:
    case TTabelaFonte::VINCODIGO: return 3;
    case TTabelaFonte::FONCODIGO: return 4;
    case TTabelaFonte::VINGRUPO: return 5;
    }
    return 0;
}

const std::optional<QString>& TLinhaFonte::Valor(size_t i) const
{
    return i < valores.size() ? valores[i] : TExecutorFontes_::kNenhum;
}

TListaFontes TListaFontes::DeTexto(const QString& nome, const QByteArray& texto)
{
    TListaFontes l;
    l.nome = nome;
    const QList<QByteArray> linhas = texto.split('\n');
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QByteArray s = linhas[n].trimmed();
        if (s.isEmpty())
            continue;
        auto erro = [&](const QString& porque) {
            return Exception(QStringLiteral("Lista %1, linha %2: %3").arg(nome).arg(n + 1).arg(porque));
        };
        QJsonParseError pe;
        const QJsonDocument d = QJsonDocument::fromJson(s, &pe);
        if (pe.error != QJsonParseError::NoError || !d.isArray())
            throw erro(pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("não é uma lista"));
        TLinhaFonte r;
        const QJsonArray a = d.array();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QJsonValue v = a[i];
            if (v.isNull()) {
                r.valores.emplace_back();
            } else if (v.isString()) {
                // Kept non-null even when empty: an empty text is a blank, not an unknown one.
                QString t = v.toString();
                if (t.isNull())
                    t = QString(QLatin1String(""));
                r.valores.emplace_back(std::move(t));
            } else if (v.isObject() && i == a.size() - 1) {
                const QJsonObject o = v.toObject();
                for (auto it = o.begin(); it != o.end(); ++it) {
                    if (it.key() == QLatin1String("sufixo")) {
                        r.opcoes.insert(it.key(), it.value());
                        continue;
                    }
                    if (!it.value().isDouble())
                        throw erro(QStringLiteral("ano inválido em \"%1\"").arg(it.key()));
                    if (it.key() == QLatin1String("desde"))
                        r.desde = it.value().toInt();
                    else if (it.key() == QLatin1String("ate"))
                        r.ate = it.value().toInt();
                    else
                        throw erro(QStringLiteral("chave desconhecida \"%1\"").arg(it.key()));
                }
            } else {
                throw erro(QStringLiteral("valor %1 não é texto").arg(i + 1));
            }
        }
        l.linhas.push_back(std::move(r));
    }
    return l;
}

TListaFontes TListaFontes::DoRecurso(const QString& nome)
{
    QFile f(QStringLiteral(":/seed/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Lista de fontes não encontrada: %1").arg(nome));
    return DeTexto(nome, f.readAll());
}

QStringList TListaFontes::Recursos()
{
    QStringList nomes;
    const QString raiz = QStringLiteral(":/seed/");
    QDirIterator it(raiz, {QStringLiteral("*.jsonl")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        nomes << it.next().mid(raiz.size());
    nomes.sort();
    return nomes;
}

TListaFontes TListaFontes::DoAno(int ano) const
{
    TListaFontes l;
    l.nome = nome;
    for (const TLinhaFonte& r : linhas)
        if (r.ValeNo(ano))
            l.linhas.push_back(r);
    return l;
}

TListaFontes TListaFontes::ComGemeas(QChar de, QChar para, const QString& sufixo) const
{
    TListaFontes l = *this;
    for (const TLinhaFonte& r : linhas) {
        const QString codigo = r.Texto(0);
        if (!codigo.startsWith(de))
            continue;
        TLinhaFonte g = r;
        g.valores[0] = para + codigo.mid(1);
        // The text is the last given text of the row (FONRO: the description).
        if (g.valores.size() > 1 && g.valores.back())
            g.valores.back() = *g.valores.back() + sufixo;
        l.linhas.push_back(std::move(g));
    }
    return l;
}

TListaFontes& TListaFontes::Linha(std::vector<std::optional<QString>> valores)
{
    linhas.push_back(TLinhaFonte{.valores = std::move(valores), .desde = {}, .ate = {}});
    return *this;
}

QString ParametrosCodigos(const QStringList& codigos)
{
    QStringList l;
    for (qsizetype i = 0; i < codigos.size(); ++i)
        l << QStringLiteral(":C%1").arg(i);
    return l.join(QStringLiteral(", "));
}

std::vector<Variant> ValoresCodigos(const QStringList& codigos)
{
    std::vector<Variant> v;
    for (const QString& c : codigos)
        v.emplace_back(c);
    return v;
}

QString MensagemFontes(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

TExecutorFontes::TExecutorFontes(TVerificacoesCadastro& v) : m_v(v) {}

int TExecutorFontes::Ano() const { return m_v.Mexer.trimmed().toInt(); }

const QString& TExecutorFontes::UF() const { return m_v.UF; }

QString TExecutorFontes::FiltroDB(const QString& conector) const { return m_v.FiltroDB(QString(), conector); }

TListaFontes TExecutorFontes::Lista(const QString& nome) const { return TListaFontes::DoRecurso(nome).DoAno(Ano()); }

void TExecutorFontes::fechaAux()
{
    m_v.CDSAUX.Close();
    m_v.CDSAUX.setIndexFieldNames(QString());
}

void TExecutorFontes::gravaLinha(TTabelaFonte t, const TListaFontes& lista, const TLinhaFonte& r)
{
    bool gravou = true;
    QString codigo = r.Texto(0);
    switch (t) {
    case TTabelaFonte::FONINDUSO: gravou = m_v.ATUALIZA_FONTES_Grava_FONINDUSO(r.Texto(0), r.Valor(1)); break;
    case TTabelaFonte::FONGRUPO: gravou = m_v.ATUALIZA_FONTES_Grava_FONGRUPO(r.Texto(0), r.Texto(1), r.Valor(2)); break;
    case TTabelaFonte::FONCODIGO:
        gravou = m_v.ATUALIZA_FONTES_Grava_FONCODIGO(r.Texto(0), r.Texto(1), r.Valor(2), r.Texto(3));
        break;
    case TTabelaFonte::FONRO: gravou = m_v.ATUALIZA_FONTES_Grava_FONRO(r.Texto(0), r.Valor(1)); break;
    case TTabelaFonte::VINCODIGO:
        gravou = m_v.ATUALIZA_FONTES_Grava_VINCODIGO(r.Texto(0), r.Texto(1), r.Valor(2));
        codigo = r.Texto(0) + QLatin1Char('/') + r.Texto(1);
        break;
    case TTabelaFonte::VINGRUPO:
        gravou = m_v.ATUALIZA_FONTES_Grava_VINGRUPO(r.Texto(0), r.Valor(1), r.Valor(2), r.Texto(3), r.Valor(4));
        codigo = r.Texto(3).trimmed().isEmpty() ? r.Texto(0) : r.Texto(0) + QLatin1Char('/') + r.Texto(3);
        break;
    }
    if (!gravou) {
        QStringList& faltam = m_semTexto[lista.nome];
        if (!faltam.contains(codigo))
            faltam << codigo;
    }
}

void TExecutorFontes::Tabela(TTabelaFonte t, const TListaFontes& lista, const QString& indice, const QString& sql)
{
    const QString tabela = NomeTabelaFonte(t);
    try {
        // The group writer queries its rows itself.
        if (t != TTabelaFonte::VINGRUPO) {
            fechaAux();
            m_v.CDSAUX.setCommandText((sql.isEmpty() ? QStringLiteral("SELECT * FROM ") + tabela + QLatin1Char(' ') : sql)
                                      + FiltroDB(QStringLiteral("where")));
            m_v.CDSAUX.Open();
            m_v.CDSAUX.setIndexFieldNames(!indice.isEmpty()                 ? indice
                                          : t == TTabelaFonte::VINCODIGO ? QStringLiteral("VINGRUPO;VINCODIGO")
                                                                           : tabela);
        }
        for (const TLinhaFonte& r : lista.linhas) {
            if (int(r.valores.size()) != ParametrosTabelaFonte(t))
                throw Exception(QStringLiteral("Lista %1: linha de %2 valores para %3")
                                    .arg(lista.nome)
                                    .arg(r.valores.size())
                                    .arg(tabela));
            gravaLinha(t, lista, r);
        }
    } catch (...) {
        fechaAux();
        throw;
    }
    fechaAux();
}

bool TExecutorFontes::Vazio(const QString& sql)
{
    bool vazio = false;
    try {
        fechaAux();
        m_v.CDSAUX.setCommandText(sql + FiltroDB(QStringLiteral("AND")));
        m_v.CDSAUX.Open();
        vazio = m_v.CDSAUX.IsEmpty();
    } catch (...) {
        fechaAux();
        throw;
    }
    fechaAux();
    return vazio;
}

int TExecutorFontes::Conta(const QString& sql, const QString& conector, const std::vector<Variant>& valores)
{
    const Variant q = m_v.Conexao.ExecSQLScalar(sql + FiltroDB(conector), valores);
    return q.isNull() ? 0 : int(q.toInt64());
}

bool TExecutorFontes::FaltaAlgum(TTabelaFonte t, const QStringList& codigos)
{
    QStringList unicos = codigos;
    unicos.removeDuplicates();
    if (unicos.isEmpty())
        return false;
    const QString coluna = TExecutorFontes_::colunaCodigo(t);
    return Conta(QStringLiteral("SELECT CAST(COUNT(DISTINCT %1) AS INTEGER) Q FROM %2 WHERE %1 IN (%3) ")
                     .arg(coluna, NomeTabelaFonte(t), ParametrosCodigos(unicos)),
                 QStringLiteral("AND"), ValoresCodigos(unicos)) < unicos.size();
}

void TExecutorFontes::Executa(const QString& sql) { m_v.Conexao.ExecSQL(sql); }

qint64 TExecutorFontes::ApagaSemUso(TTabelaFonte t, const QString& condicao, const std::vector<Variant>& valores)
{
    const QString tabela = NomeTabelaFonte(t);
    const QString coluna = TExecutorFontes_::colunaCodigo(t);
    // The table and the referencing tables' names come from fixed lists.
    QString sql = QStringLiteral("DELETE FROM %1 WHERE 1 = 1").arg(tabela);
    // Every referencing table this database has, not only those a block
    // names: a code still in use is never deleted.
    for (const QString& ref : TExecutorFontes_::referencias(m_v.Conexao, coluna)) {
        // An application code is named by its group and code: both columns.
        if (t == TTabelaFonte::VINCODIGO && !TExecutorFontes_::temColuna(m_v.Conexao, ref, QStringLiteral("VINGRUPO")))
            continue;
        if (t == TTabelaFonte::VINCODIGO)
            sql += QStringLiteral(" AND VINGRUPO||VINCODIGO NOT IN (SELECT VINGRUPO||VINCODIGO FROM %1 WHERE VINGRUPO "
                                  "IS NOT NULL AND VINCODIGO IS NOT NULL)")
                       .arg(ref);
        else
            sql += QStringLiteral(" AND %1 NOT IN (SELECT %1 FROM %2 WHERE %1 IS NOT NULL)").arg(coluna, ref);
    }
    if (t == TTabelaFonte::VINGRUPO)
        sql += QStringLiteral(" AND VINGRUPO NOT IN (SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO IS NOT NULL)");
    if (!condicao.isEmpty())
        sql += QStringLiteral(" AND (%1)").arg(condicao);
    return m_v.Conexao.ExecSQL(sql + FiltroDB(QStringLiteral("AND")), valores);
}

void TExecutorFontes::Renumera(TTabelaFonte t, int digitos)
{
    const QString tabela = NomeTabelaFonte(t);
    const QString coluna = TExecutorFontes_::colunaCodigo(t);
    QStringList codigos;
    TFDQuery q(&m_v.Conexao);
    q.setSQL(QStringLiteral("SELECT %1 FROM %2 ").arg(coluna, tabela) + FiltroDB(QStringLiteral("where")) +
             QStringLiteral("ORDER BY 1"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        codigos << q.FieldByName(coluna).AsString();
    q.Close();
    // A referencing row of another client base keeps its code when the
    // table tells the bases apart.
    std::vector<std::pair<QString, QString>> refs;
    for (const QString& ref : TExecutorFontes_::referencias(m_v.Conexao, coluna))
        refs.emplace_back(ref, TExecutorFontes_::temColuna(m_v.Conexao, ref, QStringLiteral("DB"))
                                   ? FiltroDB(QStringLiteral("AND"))
                                   : QString());
    QSet<QString> existentes(codigos.begin(), codigos.end());
    for (const QString& velho : codigos) {
        const qint64 n = Regional::StrToInt64(velho);
        const QString novo = (n < 0 ? QStringLiteral("-") : QString()) +
                             QString::number(n < 0 ? -n : n).rightJustified(digitos, QLatin1Char('0'));
        // A code whose new value the base has already keeps its own, and so
        // do the rows that name it: nothing is merged, no reference breaks.
        if (novo == velho || existentes.contains(novo))
            continue;
        for (const auto& [ref, filtro] : refs)
            m_v.Conexao.ExecSQL(QStringLiteral("UPDATE %1 SET %2 = CAST(:N AS VARCHAR(20)) WHERE %2 = CAST(:V AS VARCHAR(20))").arg(ref, coluna) + filtro,
                                {Variant(novo), Variant(velho)});
        m_v.Conexao.ExecSQL(QStringLiteral("UPDATE %1 SET %2 = :N WHERE %2 = :V").arg(tabela, coluna) +
                                FiltroDB(QStringLiteral("AND")),
                            {Variant(novo), Variant(velho)});
        existentes.remove(velho);
        existentes.insert(novo);
    }
}

void TExecutorFontes::Transacao(const std::function<void()>& bloco)
{
    if (!m_v.Conexao.Connected())
        m_v.Conexao.Open();
    m_v.Conexao.StartTransaction();
    // What an undone block left for want of a text is not told.
    const std::map<QString, QStringList> semTexto = m_semTexto;
    try {
        bloco();
    } catch (...) {
        m_semTexto = semTexto;
        fechaAux();
        try {
            m_v.Conexao.Rollback();
        } catch (...) {
            // The block's own error is the one to tell.
        }
        throw;
    }
    fechaAux();
    m_v.Conexao.Commit();
}

void TExecutorFontes::ComGuarda(const QString& mensagem, const std::function<void()>& bloco)
{
    // The guarded block is a transaction of its own inside the state's.
    const bool emTransacao = m_v.Conexao.InTransaction();
    if (emTransacao)
        m_v.Conexao.Commit();
    try {
        Transacao(bloco);
    } catch (const std::exception& e) {
        m_v.VErros = mensagem + MensagemFontes(e);
        Mensagem_OK(m_v.VErros, mtError);
    }
    if (emTransacao)
        m_v.Conexao.StartTransaction();
}

QString TExecutorFontes::TextoSemTexto() const
{
    QStringList partes;
    for (const auto& [lista, codigos] : m_semTexto)
        partes << lista + QStringLiteral(": ") + codigos.join(QStringLiteral(", "));
    if (partes.isEmpty())
        return QString();
    return QStringLiteral("Fontes sem descrição, não gravadas: ") + partes.join(QStringLiteral("; "));
}
