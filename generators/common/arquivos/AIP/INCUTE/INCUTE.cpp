// 4.05 INCUTE: the law that instituted the entity's single treasury
// account, when the entity has one.
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

void Escritores::GeraAIP_INCUTE(TModuloGerador& dm)
{
    using CamposCds::campo;
    using CamposCds::data;
    // The profile lists the item with a hyphen; the first word matches it.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet& cds = dm.CdsAux;
    // A null CONTA_UNICA counts as 'N', so an entity that never filled in the flag returns no row,
    // just like one without the account, and ends with the empty-file record below.
    dm.Abrir_Consulta(QStringLiteral("SELECT A.LEI_CONTA_UNICA, A.DTLEI_CONTA_UNICA FROM TABEMPRESA A "
                                     "WHERE A.EMPRESA = :EMPRESA AND COALESCE(A.CONTA_UNICA, 'N') = 'S'"),
                      cds, {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // Both messages below point to the same screen, where the law's number and its date are
    // entered.
    const QString conserto =
        QStringLiteral("INFORMAR EM: MÓDULO GAVRO >> CONFIGURAÇÕES >> ENTIDADES >> ABA DADOS ENTIDADE");
    while (!cds.Eof()) {
        const QString lei = campo(cds, "LEI_CONTA_UNICA");
        const QString dataLei = data(cds, "DTLEI_CONTA_UNICA");
        // A missing number or date does not stop the record: each is logged on its own and the
        // line is still written with that field blank. An entity that lacks both gets two messages
        // and one line.
        if (Texto_Em_Branco(lei))
            dm.Gravar_Log({QStringLiteral("INFORMAR O NÚMERO DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                           QStringLiteral("NÃO INFORMADO."), conserto, false});
        if (dataLei.isEmpty())
            dm.Gravar_Log({QStringLiteral("INFORMAR A DATA DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                           QStringLiteral("NÃO INFORMADO."), conserto, false});
        // The first two fields are constants; only the law's number and date come from the row.
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                            + Formata_Campo(QStringLiteral("TF"), 1, QStringLiteral("1"))
                            + Formata_Campo(QStringLiteral("ST"), 6, lei)
                            + Formata_Campo(QStringLiteral("DS"), 8, dataLei),
                        true);
        // Counts lines and not messages, so an entity with incomplete data does not also receive
        // the empty-file record.
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
