// Month 13 of the trial balance: the expense sub-elements that close with
// the exercise hand their balance to the ones that continue, in the run
// entity's court journal, as closing entries of 31 December (IE 32) that
// the month's type-20 details then book.
// Unlike 2024: 2024 has no such reclassification.
// The journal rows are written by this module alone: no trigger is switched,
// the suite keeps no lock trigger on the court journal. Everything goes in
// one transaction; a failure writes nothing and is an error of the log.
#include "generators/2023/TdmGera2023.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>

namespace BALANCETE_RECLASSIFICACAO_2023_ {

// The sub-elements closed and their successors.
struct TSubelemento {
    const char* encerrado;
    const char* sucessor;
};
constexpr TSubelemento kSubelementos[] = {
    {"3.1.90.11.04", "3.1.90.11.01"},
    {"3.1.90.11.05", "3.1.90.11.01"},
    {"3.1.90.13.04", "3.1.90.13.03"},
};

// The exercise whose closing moves them, and what its entries carry.
struct TEncerramento {
    int exercicio;
    QDate data;
    const char* ie;
    int anoDocPadrao;
    const char* inscricao;
    const char* encerramento;
};
const TEncerramento kEncerramento = {
    2023,
    QDate(2023, 12, 31),
    "32",
    2022,
    "Inscrição por transferência de saldo de desdobro encerrado em 2023 conforme Tabela da Despesa do GAVRO",
    "Encerramento por transferência de saldo de desdobro inválido para 2024 conforme Tabela da Despesa do GAVRO",
};

// The key of an entry: every column but the amounts and the history.
constexpr const char* kChave[] = {"UG",       "BALCO",      "FONINDUSO", "FONGRUPO",    "FONCODIGO",
                                  "FONRO",    "VINGRUPO",   "VINCODIGO", "FONTE_STN",   "CODLO",
                                  "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDACAO",
                                  "CDCATEC",  "FORN_IDENT", "FORN_TIPO", "ANO_DOC",     "TIPO_RECURSO"};

QString Sucessor(const QString& encerrado)
{
    for (const TSubelemento& s : kSubelementos)
        if (encerrado == QLatin1String(s.encerrado))
            return QString::fromLatin1(s.sucessor);
    return encerrado;
}

} // namespace BALANCETE_RECLASSIFICACAO_2023_

void TdmGera2023::Preparar_Reclassificacao_Tipo20(TModuloGerador& dm)
{
    using namespace BALANCETE_RECLASSIFICACAO_2023_;
    const TEncerramento& e = kEncerramento;
    // Only a closing month that writes the trial balance changes the journal.
    if (dm.mesAtu != QLatin1String("13") || dm.Apenas_Log || dm.Fechar || dm.AnoAtu.toInt() != e.exercicio
        || !dm.Arquivo_Selecionado(dm.perfil().Titulo_Escritor(tBALANCETE, QStringLiteral("BALANCETE"))))
        return;

    // An entry's action, CO and year as written: so the entries this step
    // wrote fall in the same key as those they move, and a second run finds
    // the closed sub-element at zero.
    QString colunas, grupo;
    int posicao = 0;
    for (const char* c : kChave) {
        const QString nome = QString::fromLatin1(c);
        QString coluna = QStringLiteral("C.") + nome;
        if (nome == QLatin1String("CDACAO"))
            coluna = QStringLiteral("COALESCE(NULLIF(TRIM(C.CDACAO), ''), '0000')");
        else if (nome == QLatin1String("FONRO"))
            coluna = QStringLiteral("COALESCE(C.FONRO, 0)");
        else if (nome == QLatin1String("ANO_DOC"))
            coluna = QStringLiteral("COALESCE(C.ANO_DOC, ") + QString::number(e.anoDocPadrao) + QLatin1Char(')');
        colunas += coluna + QStringLiteral(" AS ") + nome + QStringLiteral(", ");
        grupo += (grupo.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(++posicao);
    }
    TValores valores = {{QStringLiteral("UG"), dm.CodEntidade}, {QStringLiteral("ESPEC"), QStringLiteral("%(20)%")}};
    QString lista;
    int n = 0;
    for (const TSubelemento& s : kSubelementos) {
        const QString nome = QStringLiteral("S") + QString::number(++n);
        lista += (lista.isEmpty() ? QStringLiteral(":") : QStringLiteral(", :")) + nome;
        valores.push_back({nome, QString::fromLatin1(s.encerrado)});
    }

    TFDConnection& c = DM->Conexao;
    const bool dentro = c.Connected() && c.InTransaction();
    try {
        if (!c.Connected())
            c.Open();
        if (dentro)
            c.ExecSQL(QStringLiteral("SAVEPOINT GAVRO_RECLASSIFICACAO"));
        else
            c.StartTransaction();
        // The entity's balances of the closed sub-elements on type-20 accounts.
        TFDQuery saldos;
        saldos.setConnection(&c);
        saldos.setSQL(QStringLiteral("SELECT ") + colunas
                      + QStringLiteral("COALESCE(SUM(C.DEBIT), 0) AS DEBIT, COALESCE(SUM(C.CREDI), 0) AS CREDI "
                                       "FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO "
                                       "WHERE C.UG = :UG AND P.ESPECIFIC LIKE :ESPEC AND C.CDCATEC IN (")
                      + lista + QStringLiteral(") GROUP BY ") + grupo
                      + QStringLiteral(" HAVING COALESCE(SUM(C.CREDI), 0) - COALESCE(SUM(C.DEBIT), 0) <> 0 "
                                       "ORDER BY ")
                      + grupo);
        for (const auto& [nome, valor] : valores)
            saldos.ParamByName(nome).setValue(valor);
        saldos.Open();

        QString campos, parametros;
        for (const char* col : kChave) {
            campos += QString::fromLatin1(col) + QStringLiteral(", ");
            parametros += QStringLiteral(":") + QString::fromLatin1(col) + QStringLiteral(", ");
        }
        TFDQuery inclusao;
        inclusao.setConnection(&c);
        inclusao.setSQL(QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, ") + campos
                        + QStringLiteral("DATAE, IE, DISCRI, DEBIT, CREDI) VALUES (0, ") + parametros
                        + QStringLiteral(":DATAE, :IE, :DISCRI, :DEBIT, :CREDI)"));
        for (; !saldos.Eof(); saldos.Next()) {
            for (const char* col : kChave) {
                const QString nome = QString::fromLatin1(col);
                inclusao.ParamByName(nome).setValue(saldos.FieldByName(nome).Value());
            }
            inclusao.ParamByName(QStringLiteral("DATAE")).setValue(Variant(e.data));
            inclusao.ParamByName(QStringLiteral("IE")).setValue(Variant(QString::fromLatin1(e.ie)));
            const Variant debito = saldos.FieldByName(QStringLiteral("DEBIT")).Value();
            const Variant credito = saldos.FieldByName(QStringLiteral("CREDI")).Value();
            const QString encerrado = saldos.FieldByName(QStringLiteral("CDCATEC")).AsString();
            // The successor takes the movements as they were ...
            inclusao.ParamByName(QStringLiteral("CDCATEC")).setValue(Variant(Sucessor(encerrado)));
            inclusao.ParamByName(QStringLiteral("DISCRI")).setValue(Variant(QString::fromUtf8(e.inscricao)));
            inclusao.ParamByName(QStringLiteral("DEBIT")).setValue(debito);
            inclusao.ParamByName(QStringLiteral("CREDI")).setValue(credito);
            inclusao.ExecSQL();
            // ... and the closed sub-element their reverse, which zeroes it.
            inclusao.ParamByName(QStringLiteral("CDCATEC")).setValue(Variant(encerrado));
            inclusao.ParamByName(QStringLiteral("DISCRI")).setValue(Variant(QString::fromUtf8(e.encerramento)));
            inclusao.ParamByName(QStringLiteral("DEBIT")).setValue(credito);
            inclusao.ParamByName(QStringLiteral("CREDI")).setValue(debito);
            inclusao.ExecSQL();
        }
        saldos.Close();
        if (dentro)
            c.ExecSQL(QStringLiteral("RELEASE SAVEPOINT GAVRO_RECLASSIFICACAO"));
        else
            c.Commit();
    } catch (const std::exception& falha) {
        try {
            if (dentro)
                c.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT GAVRO_RECLASSIFICACAO"));
            else if (c.InTransaction())
                c.Rollback();
        } catch (...) {
        }
        dm.Gravar_Log({QStringLiteral("BALANCETE"),
                       QStringLiteral("Não foi possível reclassificar os subelementos encerrados no exercício: ")
                           + Motivo_Falha(falha),
                       QStringLiteral("Nenhum lançamento foi gravado. Corrigir o Diário/Razão e gerar o mês 13 "
                                      "novamente."),
                       false});
    }
}
