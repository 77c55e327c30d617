/*
 * Writes the identification file of the planning instruments: it opens the output, logs entity
 * types held more than once when the rule asks for it, then writes one line per row found for the
 * current entity. Both queries run through the TModuloGerador passed in, the duplicate check on
 * CdsAux1 and the entity on CdsAux. Missing law data is logged and the line still goes out.
 */
#include "generators/common/arquivos/IP/IDE/IDE.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace IP_IDE_ {

// The query that feeds this lets through types 1, 2 and 8 only, so the default branch stands for
// 8; a type added there needs its own case here.
QString tipoDuplicado(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("EXECUTIVO");
    case 2: return QStringLiteral("LEGISLATIVO");
    default: return QStringLiteral("PREVIDENCIA");
    }
}

// Holds accented letters as UTF-8 bytes, so it has to become a QString through fromUtf8.
const char* const kOndeContaUnica = "INFORMAR EM: MÓDULO GAVRO >> CONFIGURAÇÕES >> ENTIDADES >> ABA DADOS ENTIDADE";

} // namespace IP_IDE_

void Escritores::GeraIP_IDE(TModuloGerador& dm, const TRegrasIP_IDE& regras)
{
    using namespace IP_IDE_;
    if (!dm.Abrir_Arquivo())
        return;
    const int primeiroAno = dm.Primeiro_Ano_PPA(dm.AnoAtu.toInt());

    // Executive, legislative and pension fund: one active entity of each.
    if (regras.tiposDuplicados) {
        // SQL_Da_Base lands between two conditions, so its text must bring its own leading AND.
        // The result has a row per entity, not per type: two active entities of type 1 and no
        // others give two log entries.
        dm.Abrir_Consulta(QStringLiteral("select A.EMPRESA, A.TIPO from TABEMPRESA A where A.TIPO in (1, 2, 8)")
                              + dm.SQL_Da_Base(QStringLiteral("A"))
                              + QStringLiteral(" and (select count(*) from TABEMPRESA B where B.TIPO = A.TIPO "
                                               "and B.DB = A.DB and B.DATA_EXT is null) > 1 order by A.TIPO, A.EMPRESA"),
                          dm.CdsAux1, dm.Valores_Da_Base());
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            const int tipo = dm.CdsAux1.FieldByName(QStringLiteral("TIPO")).AsInteger();
            dm.Gravar_Log({QStringLiteral("TIPO DE ENTIDADE DUPLICADO"),
                           QStringLiteral(" TIPO DUPLICADO: ") + tipoDuplicado(tipo),
                           QStringLiteral("CORRIGIR NO MÓDULO ORÇAMENTO > CAD. AUXILIARES > ENTIDADES"), false});
        }
    }

    TModuloGerador::TValores valores = dm.Valores_Da_Base();
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade)));
    // A null CONTA_UNICA counts as 'N', so the column is 1 or 2 and the test in the loop needs no
    // third case.
    dm.Abrir_Consulta(QStringLiteral("select case when coalesce(A.CONTA_UNICA, 'N') = 'S' then 1 else 2 end "
                                     "as CONTA_UNICA, A.LEI_CONTA_UNICA, A.DTLEI_CONTA_UNICA from TABEMPRESA A "
                                     "where A.EMPRESA = :EMPRESA")
                          + dm.SQL_Da_Base(QStringLiteral("A")),
                      dm.CdsAux, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    const QString hoje = dm.Campo_Data_Geracao();

    dm.Verificar_Identificacao_Planejamento();

    // There is no Next() here: Proximo_Registro at the foot of the body moves CdsAux, so a
    // continue placed above it would repeat the same row forever.
    while (!dm.CdsAux.Eof()) {
        const QString contaUnica = dm.CdsAux.FieldByName(QStringLiteral("CONTA_UNICA")).AsString();
        QString lei = dm.CdsAux.FieldByName(QStringLiteral("LEI_CONTA_UNICA")).AsString();
        QString dataLei = dm.CdsAux.FieldByName(QStringLiteral("DTLEI_CONTA_UNICA")).AsString();
        if (contaUnica == QLatin1String("1")) {
            if (Texto_Em_Branco(lei))
                dm.Gravar_Log({QStringLiteral("INFORMAR O NÚMERO DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                               QStringLiteral("NÃO INFORMADO."), QString::fromUtf8(kOndeContaUnica), false});
            if (Texto_Em_Branco(dataLei))
                dm.Gravar_Log({QStringLiteral("INFORMAR A DATA DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                               QStringLiteral("NÃO INFORMADO."), QString::fromUtf8(kOndeContaUnica), false});
        } else {
            // A law number or date still stored on an entity without the single account must not
            // reach the line.
            lei.clear();
            dataLei.clear();
        }
        // The concatenation order is the record's layout. The plan spans four years, the last
        // being the first plus 3: 2022 goes out with 2025.
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 5, dm.CodMunENT)
                            + Formata_Campo(QStringLiteral("SP"), 14, dm.CgcENT)
                            + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                            + Formata_Campo(QStringLiteral("ST"), 2, dm.FazPrefeitura ? dm.tipoOrgao : QString())
                            + Formata_Campo(QStringLiteral("IN"), 4, dm.AnoAtu)
                            + Formata_Campo(QStringLiteral("IN"), 4, QString::number(primeiroAno))
                            + Formata_Campo(QStringLiteral("IN"), 4, QString::number(primeiroAno + 3))
                            + Formata_Campo(QStringLiteral("IN"), 1, QString::number(dm.OpcaoSemestral))
                            + Formata_Campo(QStringLiteral("IN"), 1, contaUnica)
                            + Formata_Campo(QStringLiteral("ST"), 6, lei)
                            + Formata_Campo(QStringLiteral("DS"), 8, dataLei)
                            + hoje + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                        true);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_IP_IDE(const TRegrasIP_IDE& regras)
{
    // Plain text that names the header and the struct, so a move or rename of either has to be
    // repeated here by hand.
    const QString p = QStringLiteral("arquivos/IP/IDE/IDE.h TRegrasIP_IDE");
    return {Regra_Valor(p, "tiposDuplicados", regras.tiposDuplicados)};
}
