// 5.01 IDE of the trial balance: the municipality's CNPJ, the exercise and
// the month, as in the monthly package.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraBALANCETE_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Abrir_Cliente_Da_Base(CdsAux);
    Abrir_Entidades_Da_Base();
    const QString cnpjMunicipio = CNPJ_Prefeitura(CdsAux2);
    QString nome;
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
        if (CdsAux2.FieldByName(QStringLiteral("EMPRESA")).AsInteger() == CodEntidade) {
            nome = CdsAux2.FieldByName(QStringLiteral("NOME")).AsString();
            break;
        }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString verificar = QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS. ENTIDADE:  ") + nome;
    if (CodMunENT.isEmpty())
        Gravar_Log(
            {QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"), verificar, false});
    if (cnpjMunicipio.isEmpty())
        Gravar_Log({QStringLiteral("CNPJ DO MUNICIPIO - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES CONTABEIS - ABA "
                                   "DADOS DA ENTIDADE"),
                    false});
    if (DataATU.isEmpty())
        Gravar_Log({QStringLiteral("DATA"), QStringLiteral("NÃO ENCONTRADO NO COMPUTADOR LOCAL"), verificar, false});
    while (!CdsAux.Eof()) {
        Gravar_Linha(Linha_Identificacao_Mensal(cnpjMunicipio), true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
