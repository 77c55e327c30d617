// The revenue-code pre-check.
#include "generators/2026/TdmGERA2026.h"

#include "core/FuncoesTexto.h"

#include <QRegularExpression>

void TdmGERA2026::Verificar_Codigo_Receita()
{
    if (AnoAtu.toInt() < 2023)
        return;
    // "____.__._._.__" with all ten digits.
    static const QRegularExpression forma(QStringLiteral("^.{4}\\..{2}\\..\\..\\..{2}$"));
    const QString descricao = QStringLiteral("Foram identificados Lançamentos ou Alterações Indevidas!");
    const QString legenda = QStringLiteral("Código da Receita fora do padrão do sistema!");
    const struct {
        const char* sql;
        QString conserto;
    } codigos[] = {
        {"SELECT empresa, ficha, codre, valor, nome FROM recorc ORDER BY empresa, ficha",
         QStringLiteral("Verificar a formatação do Código da Receita no Orçamento!  Entidade: ")},
        {"SELECT empresa, ficha, codre, valor, nome FROM recdis WHERE COALESCE(extra, 'N') <> 'S' "
         "ORDER BY empresa, ficha",
         QStringLiteral("Verificar a formatação do Código da Receita no Contas!  Entidade: ")},
    };
    for (const auto& c : codigos) {
        Abrir_Consulta(QString::fromLatin1(c.sql), CdsAux8);
        for (; !CdsAux8.Eof(); CdsAux8.Next()) {
            const QString codigo = CdsAux8.FieldByName(QStringLiteral("CODRE")).AsString();
            if (forma.match(codigo).hasMatch() && Somente_Numeros(codigo).size() >= 10)
                continue;
            Gravar_Log({legenda, descricao,
                        c.conserto + CdsAux8.FieldByName(QStringLiteral("EMPRESA")).AsString()
                            + QStringLiteral(" - Ficha: ") + CdsAux8.FieldByName(QStringLiteral("FICHA")).AsString()
                            + QStringLiteral(" - Cod. Rec.:  ") + codigo + QStringLiteral(" - R$: ")
                            + Formata_Valor(CdsAux8.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2)
                            + QStringLiteral(" - Descrição: ") + CdsAux8.FieldByName(QStringLiteral("NOME")).AsString(),
                        false});
        }
    }
    Abrir_Consulta(QStringLiteral("SELECT recdis.empresa, receit.ficha, receit.nlanc, receit.varec, receit.histo "
                                  "FROM receit JOIN recdis ON recdis.pk_recdis = receit.fk_ficha "
                                  "WHERE recdis.empresa = :EMPRESA AND EXTRACT(MONTH FROM receit.dtlan) = :MES "
                                  "AND EXTRACT(YEAR FROM receit.dtlan) = :ANO "
                                  "AND CAST(receit.varec AS NUMERIC(14,2)) <> receit.varec ORDER BY receit.nlanc"),
                   CdsAux8,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                    {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}});
    for (; !CdsAux8.Eof(); CdsAux8.Next())
        Gravar_Log({QStringLiteral("Valor da Receita com mais de 2 casas decimais fora do padrão do sistema!"), descricao,
                    QStringLiteral("Acertar o valor da receita!  Entidade: ")
                        + CdsAux8.FieldByName(QStringLiteral("EMPRESA")).AsString() + QStringLiteral(" - Ficha: ")
                        + CdsAux8.FieldByName(QStringLiteral("FICHA")).AsString() + QStringLiteral(" - N.º Lanc:  ")
                        + CdsAux8.FieldByName(QStringLiteral("NLANC")).AsString() + QStringLiteral(" - R$: ")
                        // All four stored decimals, so the user sees what to fix.
                        + Formata_Valor(CdsAux8.FieldByName(QStringLiteral("VAREC")).AsFloat(), 4)
                        + QStringLiteral(" - Descrição: ")
                        + CdsAux8.FieldByName(QStringLiteral("HISTO")).AsString(),
                    false});
    CdsAux8.Close();
}
