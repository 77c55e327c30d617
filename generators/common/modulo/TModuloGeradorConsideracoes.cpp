// The considerations files of the packages: the user's texts on the files
// of a submission, as the considerations window keeps them (GAVRO_CONSID.XML).
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"

void TModuloGerador::Gravar_Consideracoes(const std::function<bool(TClientDataSet&)>& doPacote,
                                          const std::function<QString(TClientDataSet&)>& linha,
                                          const std::function<void()>& preparar)
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_CONSID.XML");
    TClientDataSet consid;
    if (DM->XML_DB_EXISTE(documento, false))
        DM->LOAD_XML_DB(consid, documento, false);
    if (consid.Active()) {
        if (preparar)
            preparar();
        int total = 0;
        for (consid.First(); !consid.Eof(); consid.Next())
            total += doPacote(consid) ? 1 : 0;
        Atualizar_Progresso(tela.progParcial, -99, total, false);
        for (consid.First(); !consid.Eof(); consid.Next()) {
            if (!doPacote(consid))
                continue;
            const QString texto = linha(consid);
            if (!texto.isEmpty()) {
                Gravar_Linha(texto, true);
                ++Contador;
            }
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
            Processar_Mensagens();
        }
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
