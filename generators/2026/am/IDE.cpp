// 5.01 IDE: the identification of the submission: one line, for the run's
// client base.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

void TdmGERA2026::GeraAM_IDE()
{
    if (!Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")))
        return;
    Abrir_Cliente_Da_Base(CdsAux);
    Abrir_Entidades_Da_Base();
    const QString cnpjPrefeitura = CNPJ_Prefeitura(CdsAux2);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        if (cnpjPrefeitura.isEmpty())
            Gravar_Log({QStringLiteral("CNPJ DA PREFEITURA - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                        QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES CONTABEIS - ABA "
                                       "DADOS DA ENTIDADE"),
                        false});
        Gravar_Linha(Linha_Identificacao_Mensal(cnpjPrefeitura), true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
