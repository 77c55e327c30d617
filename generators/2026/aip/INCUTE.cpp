// 4.05 INCUTE: the law that instituted the entity's single treasury
// account, when the entity has one.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

void TdmGERA2026::GeraAIP_INCUTE()
{
    using CamposCds::campo;
    using CamposCds::data;
    // The profile lists the item with a hyphen; the first word matches it.
    if (!Abrir_Arquivo(QStringLiteral("4.05 INCUTE – Inclusão de Conta Única do Tesouro Municipal")))
        return;
    Contador = 0;
    Abrir_Consulta(QStringLiteral("SELECT A.LEI_CONTA_UNICA, A.DTLEI_CONTA_UNICA FROM TABEMPRESA A "
                                  "WHERE A.EMPRESA = :EMPRESA AND COALESCE(A.CONTA_UNICA, 'N') = 'S'"),
                   CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString conserto = QStringLiteral("INFORMAR EM: MÓDULO GAVRO >> CONFIGURAÇÕES >> ENTIDADES >> ABA DADOS ENTIDADE");
    while (!CdsAux.Eof()) {
        const QString lei = campo(CdsAux, "LEI_CONTA_UNICA");
        const QString dataLei = data(CdsAux, "DTLEI_CONTA_UNICA");
        if (Texto_Em_Branco(lei))
            Gravar_Log({QStringLiteral("INFORMAR O NÚMERO DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                        QStringLiteral("NÃO INFORMADO."), conserto, false});
        if (dataLei.isEmpty())
            Gravar_Log({QStringLiteral("INFORMAR A DATA DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                        QStringLiteral("NÃO INFORMADO."), conserto, false});
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                         + Formata_Campo(QStringLiteral("TF"), 1, QStringLiteral("1"))
                         + Formata_Campo(QStringLiteral("ST"), 6, lei)
                         + Formata_Campo(QStringLiteral("DS"), 8, dataLei),
                     true);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
