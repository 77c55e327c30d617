// What the identification files (IDE) of the packages have in common: the
// first year of the multi-year plan and the identification of the chosen
// entity.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

int TdmGERA2026::Primeiro_Ano_PPA(int exercicio)
{
    int bissexto = exercicio;
    while (!::Ano_Bissexto(bissexto))
        --bissexto;
    return exercicio >= bissexto + 2 ? bissexto + 2 : bissexto - 2;
}

void TdmGERA2026::Gravar_Identificacao_Entidade(const TIdentificacaoEntidade& ide)
{
    const QString cnpj = Iniciar_Identificacao_Entidade(ide.municipio);
    if (ide.vazio)
        Contador = 0;
    while (!CdsAux.Eof()) {
        Gravar_Linha(Campos_Identificacao(ide.municipio, cnpj, ide.larguraOrgao) + ide.campos()
                         + Campo_Data_Geracao() + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                     true);
        if (ide.vazio)
            ++Contador;
        Proximo_Registro();
    }
    if (ide.vazio && Contador == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
