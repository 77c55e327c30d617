// ITEM of the basic registration: the items (products and services) of one
// numbered submission, new ones (1) and changed ones (2).
#include "generators/common/arquivos/BASICO/ITEM/ITEM.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace ITEM_ {

// The item belongs to the submission's month: registered in it and not yet
// sent, or sent (by the item or by the submission row) in it or later that year.
const char* const kDoMes = "AND ((EXTRACT(MONTH FROM e.DtaInsere) = cb.mes AND EXTRACT(YEAR FROM e.DtaInsere) = cb.ano "
                           "AND e.Enviado_TCE IS NULL) "
                           "OR (EXTRACT(MONTH FROM e.Enviado_Tce) >= cb.mes AND EXTRACT(YEAR FROM e.Enviado_Tce) = cb.ano) "
                           "OR (EXTRACT(MONTH FROM cb.dttce) >= cb.mes AND EXTRACT(YEAR FROM cb.dttce) = cb.ano)) ";

// One half of the union: `tipo` becomes the constant TipoCadastro column and `alteracao` the
// condition that tells new items from changed ones. Both halves must select the same columns in
// the same order, since the union and its ORDER BY 1, 6 go by position.
QString Ramo(const char* tipo, const char* alteracao)
{
    // A court code of blanks counts as none: TRIM and NULLIF turn it into null, and COALESCE falls
    // back to `cadpro`. The unit's code is treated likewise but has no fallback, so it may come as
    // null. Items without `Disc1` are left out.
    return QStringLiteral("SELECT DISTINCT COALESCE(NULLIF(TRIM(e.cadprotce), ''), e.cadpro) AS codItem, "
                          "e.disc1, CAST(SUBSTRING(e.discr1 FROM 1 FOR 1000) AS VARCHAR(1000)) AS discr1, "
                          "NULLIF(TRIM(u.SIGLA_TCE), '') AS unidadeMedida, u.descricao AS dsunidadeMedida, "
                          "CAST('%1' AS CHAR(1)) AS TipoCadastro "
                          "FROM CadEst e "
                          "JOIN GAVRO_CADBASREMESSA cb ON cb.fk_cadest = e.pk_cadest "
                          "LEFT JOIN CADUNIMEDIDA u ON u.PK_CADUNIMEDIDA = e.fk_cadunimedida "
                          "WHERE e.Disc1 IS NOT NULL AND cb.SEQUENCIA = :SEQUENCIA ")
               .arg(QLatin1String(tipo))
           + QLatin1String(kDoMes) + QLatin1String(alteracao)
           + TModuloGerador::SQL_Da_Base({"e", "cb"});
}

} // namespace ITEM_

// Reads new and changed items in one statement and writes one line per run of rows with equal code
// digits. A typed sequence that is no number becomes 0 and is searched for as such.
void Escritores::GeraBASICO_ITEM(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Verificar_Codigo_Produto();

    // The typed sequence reaches the statement as a number only.
    const qint64 sequencia = dm.nroSeqRemessaCadBas.trimmed().toLongLong();
    // Of an item in both branches the new registration comes first.
    dm.Abrir_Consulta(ITEM_::Ramo("1", "AND (cb.DTALT IS NULL OR cb.DTALT <= cb.DTCAD)") + QStringLiteral(" UNION ")
                       + ITEM_::Ramo("2", "AND cb.DTALT IS NOT NULL AND cb.DTALT > cb.DTCAD")
                       + QStringLiteral(" ORDER BY 1, 6"),
                   dm.CdsAux, {{QStringLiteral("SEQUENCIA"), Variant(sequencia)}});
    // The file is closed on this path too, since the return skips the closing at the end.
    if (dm.CdsAux.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    QString ultimo;
    while (!dm.CdsAux.Eof()) {
        const QString codItem = dm.CdsAux.FieldByName(QStringLiteral("CODITEM")).AsString();
        const QString digitos = Somente_Numeros(codItem);
        // Only neighbouring rows are compared, which relies on the statement's order by code. If
        // item 0045 comes as type 1 and then as type 2, the first is written and the second is
        // dropped.
        if (digitos == ultimo) {
            // The loop has no other step forward on this path; without it the same row would
            // repeat forever.
            dm.Proximo_Registro();
            continue;
        }
        ultimo = digitos;
        const QString descricao = dm.CdsAux.FieldByName(QStringLiteral("DISC1")).AsString() + QStringLiteral(" - ")
                                  + dm.CdsAux.FieldByName(QStringLiteral("DISCR1")).AsString();
        const QString unidade = dm.CdsAux.FieldByName(QStringLiteral("UNIDADEMEDIDA")).AsString();
        const QString tipo = dm.CdsAux.FieldByName(QStringLiteral("TIPOCADASTRO")).AsString();
        QString dsUnidade = dm.CdsAux.FieldByName(QStringLiteral("DSUNIDADEMEDIDA")).AsString();
        // A missing unit is logged, but the item's line is still written.
        if (unidade.isEmpty() || unidade == QLatin1String("000"))
            dm.Gravar_Log({QStringLiteral(" Undade medida do TCE - Item: ") + codItem, QStringLiteral("NÃO INFORMADO."),
                        QStringLiteral("Informar em: Modulo Gerador > Compras / Licitaçao > Unidade de Medida"), false});
        // The unit's description goes out only with code 999; with 001, for example, the last
        // field is emptied.
        if (unidade != QLatin1String("999"))
            dsUnidade.clear();
        // A new item carries a single blank here, not an empty text.
        const QString justificativa = tipo == QLatin1String("2") ? QStringLiteral("Alteração de Cadastro")
                                                                  : QStringLiteral(" ");
        // The code is written as its digits alone, so 45.001 goes out as 45001, while the log
        // above shows it as registered.
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                         + Formata_Campo(QStringLiteral("TF"), 1, tipo)
                         + Formata_Campo(QStringLiteral("ST"), 15, digitos)
                         + Formata_Campo(QStringLiteral("ST"), 1000, descricao)
                         + Formata_Campo(QStringLiteral("TF"), 3, unidade)
                         + Formata_Campo(QStringLiteral("ST"), 100, justificativa)
                         + Formata_Campo(QStringLiteral("ST"), 50, dsUnidade),
                     true);
        // Counted beside the write, so repeated rows skipped above do not enter the total.
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}
