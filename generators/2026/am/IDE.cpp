// 5.01 IDE: the identification of the submission, one line per client base.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

void TdmGERA2026::GeraAM_IDE()
{
    if (!Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")))
        return;
    Abrir_Consulta(QStringLiteral("select * from cadcli"), CdsAux);
    Abrir_Consulta(QStringLiteral("select * from tabempresa"), CdsAux2);
    QString cnpjPrefeitura;
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
        if (CdsAux2.FieldByName(QStringLiteral("TIPO")).AsInteger() == 1) {
            cnpjPrefeitura = Somente_Numeros(CdsAux2.FieldByName(QStringLiteral("CGC")).AsString());
            break;
        }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        if (cnpjPrefeitura.isEmpty())
            Gravar_Log({QStringLiteral("CNPJ DA PREFEITURA - VER LAYOUT"), QStringLiteral("NÃO ENCONTRADO"),
                        QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - ENTIDADES CONTABEIS - ABA "
                                       "DADOS DA ENTIDADE"),
                        false});
        const QString linha = Formata_Campo(QStringLiteral("TF"), 5, CodMunENT)
                              + Formata_Campo(QStringLiteral("SP"), 14, cnpjPrefeitura)
                              + Formata_Campo(QStringLiteral("TF"), 2, CodigoSicom)
                              + Formata_Campo(QStringLiteral("TF"), 2, tipoOrgao)
                              + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                              + Formata_Campo(QStringLiteral("IN"), 2, mesAtu)
                              + Formata_Campo(QStringLiteral("DS"), 8, Regional::DateToStr(Relogio::hoje()))
                              + Formata_Campo(QStringLiteral("ST"), 20, QString());
        Gravar_Linha(linha, true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
