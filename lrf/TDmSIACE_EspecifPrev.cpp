// ESPECIFPREV.TXT: the pension fund's cash, bank and investment movements of
// each month of the bimester.
#include "core/TDM.h"
#include "lrf/LinhaSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/db/TFDQuery.h"

// Nets the postings of the pension entities' accounts into cash, investments and bank for each
// month, then writes one line per month. The amounts gather in CdsPrevEspecif under an empty kind,
// with the month as the rest of the key. Accounts are told apart by the prefix of BALCO_TCE, first
// in the SQL and more finely in the loop.
void TDmSIACE::geraEspecifPrev()
{
    NomeArquivo = QStringLiteral("ESPECIFPREV.TXT");
    if (!abreArquivo())
        return;
    const QSet<int> rpps = entidadesPrevidencia();
    CdsPrevEspecif.limpa();
    const std::pair<QString, std::pair<QDate, QDate>> meses[] = {{MES1, {DTINI1, DTFIM1}}, {MES2, {DTINI2, DTFIM2}}};
    for (const auto& [mes, periodo] : meses) {
        // Comes before the query so that a month without postings still yields a line.
        CdsPrevEspecif.acrescenta(QString(), mes);
        TFDQuery q(&DM->Conexao);
        // The detail row must match on both CONTA and CONTAD, while the entity is found through
        // CONTA alone. The date tested is the posting's.
        q.setSQL(QStringLiteral("SELECT C.EMPRESA, D.BALCO_TCE, O.CREDI, O.DEBIT FROM ORDCAI O "
                                "INNER JOIN DESCON_DETALHE D ON D.CONTA = O.CONTA AND D.CONTAD = O.CONTAD "
                                "INNER JOIN DESCON C ON C.CONTA = O.CONTA "
                                "WHERE O.DTLAN BETWEEN :DTINI AND :DTFIM "
                                "AND (D.BALCO_TCE STARTING WITH '114' OR D.BALCO_TCE STARTING WITH '111')"));
        q.ParamByName(QStringLiteral("DTINI")).setAsDate(periodo.first);
        q.ParamByName(QStringLiteral("DTFIM")).setAsDate(periodo.second);
        q.Open();
        consultaAberta(q.RecordCount());
        for (q.First(); !q.Eof(); q.Next()) {
            if (!rpps.contains(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger()))
                continue;
            const QString balco = q.FieldByName(QStringLiteral("BALCO_TCE")).AsString().trimmed();
            // The SQL admits just the prefixes 114 and 111, so the last case means an account
            // under 111 that does not start with 1111101. For example, 1111101 goes to caixa,
            // 1111200 to banco and 1140000 to aplicFinan. A prefix added to the SQL would end up
            // in banco without a case here.
            const QString campo = balco.startsWith(QLatin1String("114"))       ? QStringLiteral("aplicFinan")
                                  : balco.startsWith(QLatin1String("1111101")) ? QStringLiteral("caixa")
                                                                               : QStringLiteral("banco");
            const TField& c = q.FieldByName(QStringLiteral("CREDI"));
            const TField& d = q.FieldByName(QStringLiteral("DEBIT"));
            // A reference into the table, so the assignment below updates the stored amount. The
            // first posting finds it empty and starts from zero; credits of 300 and debits of 120
            // leave 180, and a month with more debits goes negative.
            std::optional<Decimal>& f = CdsPrevEspecif.campo(QString(), mes, campo);
            f = f.value_or(Decimal()) + (c.IsNull() ? Decimal() : c.AsBCD()) - (d.IsNull() ? Decimal() : d.AsBCD());
        }
    }
    ajustaProgresso(Barra::Parcial, -99, false, CdsPrevEspecif.total());
    for (const auto& [chave, registro] : CdsPrevEspecif.linhas()) {
        auto v = [&registro](const char* nome) {
            const auto i = registro.find(QString::fromLatin1(nome));
            return i == registro.end() ? std::nullopt : i->second;
        };
        // The line's order is fixed here: cash, investments, bank. A field without postings goes
        // out as no value.
        gravaLinha(LinhaSIACE::Junta({LinhaSIACE::Texto(chave.second, 2), LinhaSIACE::Valor(v("caixa")),
                                      LinhaSIACE::Valor(v("aplicFinan")), LinhaSIACE::Valor(v("banco"))},
                                     true));
    }
    fechaArquivo();
}
