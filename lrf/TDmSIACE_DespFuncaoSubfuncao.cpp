// DESPFUNCAOSUBFUNCAO.TXT: the expense of the bimester by function,
// subfunction, month and link code.
#include "lrf/LinhaSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/dataset/TDataSet.h"

#include <tuple>

void TDmSIACE::geraDespFuncaoSubfuncao()
{
    NomeArquivo = QStringLiteral("DESPFUNCAOSUBFUNCAO.TXT");
    if (!abreArquivo())
        return;
    struct Soma {
        Decimal dotac, altdo, empmes, liqmes, anulado;
    };
    using Chave = std::tuple<QString, QString, int, QString>; // function, subfunction, month, link code
    // The map's key order is also the order of the lines in the file: function, subfunction,
    // month, link code.
    std::map<Chave, Soma> grupos;
    auto vinculo = [](const TDataSet& d) {
        return d.FieldByName(QStringLiteral("TIPO")).AsInteger() == 2 ? QStringLiteral("03") : QStringLiteral("01");
    };
    const std::pair<int, std::pair<QDate, QDate>> meses[] = {{MES1.toInt(), {DTINI1, DTFIM1}},
                                                              {MES2.toInt(), {DTINI2, DTFIM2}}};
    // The procedure's rows carry no month, so each month is queried separately and its number
    // taken from the loop. It is copied into the lambda as m because capturing a structured
    // binding directly isn't allowed before C++20.
    for (const auto& [mes, periodo] : meses)
        percorre(QStringLiteral("SELECT D.FUNCAO, D.SUBFUNCAO, T.TIPO, N.DOTAC, N.ALTDO, N.EMPMES, N.LIQMES "
                                "FROM DESPESA_NIVEL(:DTINI, :DTFIM) N INNER JOIN DESDIS D ON D.FICHA = N.FICHA "
                                "LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA"),
                 {{QStringLiteral("DTINI"), periodo.first}, {QStringLiteral("DTFIM"), periodo.second}},
                 [&, m = mes](const TDataSet& d) {
                     Soma& s = grupos[{textoDe(d, "FUNCAO"), textoDe(d, "SUBFUNCAO"), m, vinculo(d)}];
                     s.dotac += valorDe(d, "DOTAC");
                     // Accumulates the updated appropriation, not just the change: DOTAC 1000 with
                     // ALTDO 200 adds 1200.
                     s.altdo += valorDe(d, "DOTAC") + valorDe(d, "ALTDO");
                     s.empmes += valorDe(d, "EMPMES");
                     s.liqmes += valorDe(d, "LIQMES");
                 });
    // Negative entries of the whole bimester come in one pass, with the month taken from their
    // date. CFPRO_ANT, when filled, decides the classification: characters 1 to 2 are the function
    // and 4 to 6 the subfunction; when null, DESDIS supplies both. An entry can therefore land in
    // a group the first pass never created, whose other sums stay zero.
    percorre(QStringLiteral("SELECT COALESCE(SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2), D.FUNCAO) AS FUNCAO, "
                            "COALESCE(SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3), D.SUBFUNCAO) AS SUBFUNCAO, "
                            "EXTRACT(MONTH FROM E.DATAE) AS MES, T.TIPO, E.VADEM FROM DESPES E "
                            "INNER JOIN DESDIS D ON D.FICHA = E.FICHA LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
                            "WHERE E.VADEM < 0 AND E.DATAE BETWEEN :DTINI AND :DTFIM "
                            "AND (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211'))"),
             {{QStringLiteral("DTINI"), DTINI1}, {QStringLiteral("DTFIM"), DTFIM2}}, [&](const TDataSet& d) {
                 Soma& s = grupos[{textoDe(d, "FUNCAO"), textoDe(d, "SUBFUNCAO"),
                                   d.FieldByName(QStringLiteral("MES")).AsInteger(), vinculo(d)}];
                 s.anulado += valorDe(d, "VADEM");
             });
    // Function 99 is left out of the file. erase returns the next iterator, so the loop goes on
    // without touching the removed element.
    for (auto i = grupos.begin(); i != grupos.end();)
        i = std::get<0>(i->first) == QLatin1String("99") ? grupos.erase(i) : std::next(i);
    ajustaProgresso(Barra::Parcial, -99, false, int(grupos.size()));
    for (const auto& [chave, s] : grupos) {
        const auto& [funcao, subfuncao, mes, codvinc] = chave;
        // VADEM sums are negative, so the sign is turned and the amount added back to the month's
        // commitments: EMPMES 900 with VADEM -100 prints 1000 committed and 100 cancelled.
        const Decimal anulado = -s.anulado;
        // The initial appropriation is given only on January lines; other months pass no value for
        // that column instead of repeating it.
        gravaLinha(LinhaSIACE::Junta(
            {LinhaSIACE::Texto(QString::number(mes), 2), LinhaSIACE::Texto(codvinc, 2),
             LinhaSIACE::Valor(mes == 1 ? std::optional<Decimal>(s.dotac) : std::nullopt), LinhaSIACE::Valor(s.altdo),
             LinhaSIACE::Valor(s.empmes + anulado), LinhaSIACE::Valor(s.liqmes), LinhaSIACE::Valor(anulado),
             LinhaSIACE::Texto(funcao, 2), LinhaSIACE::Texto(subfuncao, 3), LinhaSIACE::Texto(QString(), 3)},
            true));
    }
    fechaArquivo();
}
