// 5.01 IDE of the accounting statements: the entity and the kind of statements.
#include "generators/common/arquivos/DCASP/IDE/IDE.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

void EscritorDemonstracoes::IDE(TModuloGerador& dm) { Identificacao(dm, QString()); }

void EscritorDemonstracoes::Identificacao(TModuloGerador& dm, const QString& resolverSemCnpj)
{
    if (!dm.Abrir_Arquivo())
        return;
    const QString cnpj = dm.Iniciar_Identificacao_Entidade(dm.CodMunENT, resolverSemCnpj);
    const QString tipo = dm.tipoDCASP == QLatin1String("ISOLADO") ? QStringLiteral("1") : QStringLiteral("2");
    const int registros = dm.CdsAux.RecordCount();
    int n = 0;
    while (!dm.CdsAux.Eof()) {
        // Under the statements' rule the last client's record has no line end.
        const bool fimLinha = !(dm.perfil().demonstracaoUltimaSemFim && ++n == registros);
        dm.Gravar_Linha(dm.Campos_Identificacao(dm.CodMunENT, cnpj, 2) + Formata_Campo(QStringLiteral("IN"), 1, tipo)
                            + Formata_Campo(QStringLiteral("IN"), 4, dm.AnoAtu) + TModuloGerador::Campo_Data_Geracao()
                            + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                        fimLinha);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

void EscritorDemonstracoes::IDE_Parametros_Gerais(TModuloGerador& dm)
{
    Identificacao(dm, QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA "
                                     "DADOS DA ENTIDADE. ENTIDADE:  "));
}

void Escritores::GeraDCASP_IDE(TModuloGerador& dm) { EscritorDemonstracoes::IDE(dm); }
