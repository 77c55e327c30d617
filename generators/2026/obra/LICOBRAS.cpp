// 5.02 LICOBRAS: a consortium's works contracts of the month, record 10 for
// the tendering modalities and dispensations, record 20 for dispensations
// and non-competitions (a dispensation goes out as both).
// Records: registro10 (tendering modalities), registro20 (dispensations and
// non-competitions).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2026/obra/ContratosObra.h"
#include "generators/common/CamposCds.h"

namespace LICOBRAS_ {

using CamposCds::campo;

QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// The process's own body or unit; when it has none, the entity's of the
// process's exercise (its database), else of this year.
QString Responsavel(const TdmGERA2026& dm, TClientDataSet& cds, const char* proprio, const QString& coluna,
                    const QString& daEntidade)
{
    QString v = campo(cds, proprio);
    const QString exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed();
    if (!Texto_Em_Branco(v) || exercicio.isEmpty())
        return v;
    if (exercicio < dm.AnoAtu)
        v = dm.Valor_Base_Anterior(coluna, dm.AnoAtu.toInt() - exercicio.toInt());
    if (Texto_Em_Branco(v))
        v = daEntidade;
    return v;
}

// Fields 2 to 5 of both records: body, unit, exercise and process number.
QString Processo(const TdmGERA2026& dm, TClientDataSet& cds)
{
    return f("TF", 3, Responsavel(dm, cds, "ORGAORESP", QStringLiteral("ORGAO_RESPLIC"), dm.CodOrgao_Resplic))
           + f("ST", 8, Responsavel(dm, cds, "UNIDRESP", QStringLiteral("UNID_RESPLIC"), dm.CodUnid_Resplic))
           + f("ST", 4, campo(cds, "EXERCICIOLICITACAO")) + f("ST", 16, campo(cds, "NROPROCESSOLICITATORIO"));
}

// The works, object and link, then the contract: body, managing unit,
// number, exercise, signature and value.
QString Obra_Contrato(const TdmGERA2026& dm, TClientDataSet& cds)
{
    return f("ST", 20, campo(cds, "CODOBRA_NEW")) + f("ST", 1000, campo(cds, "OBJETO_CONTRATO"))
           + f("ST", 200, campo(cds, "LINK_OBRA")) + f("ST", 3, ContratosObra::Codigo_Orgao(dm))
           + f("ST", 8, campo(cds, "COD_UNIDADE")) + f("ST", 14, campo(cds, "NRO_CONTRATO"))
           + f("ST", 4, campo(cds, "EXERCICIO_CONTRATO")) + f("DS", 8, CamposCds::data(cds, "DATAASSINATURA"))
           + f("VL", 14, CamposCds::valor(cds, "VLCONTRATO"));
}

QString Prazo(TClientDataSet& cds)
{
    return f("ST", 1, campo(cds, "UNIDADEMEDIDAPRAZOEXECUCAO")) + f("ST", 4, campo(cds, "PRAZOEXECUCAO"));
}

void registro10(TdmGERA2026& dm, TClientDataSet& cds)
{
    ContratosObra::Verificar(dm, cds, 10);
    dm.Gravar_Linha(f("IN", 2, QStringLiteral("10")) + Processo(dm, cds)
                        + f("ST", 4, Copia_Direita(campo(cds, "NROLOTE"), 4))
                        + f("ST", 1, campo(cds, "CONTDECLICITACAO")) + Obra_Contrato(dm, cds)
                        + f("ST", 1, campo(cds, "TIPODOCUMENTO"))
                        + f("ST", 14, Somente_Numeros(campo(cds, "NRODOCUMENTOCONTRATADA")))
                        + f("ST", 120, campo(cds, "NOMEESTRANGEIRO")) + Prazo(cds),
                    true);
}

void registro20(TdmGERA2026& dm, TClientDataSet& cds)
{
    ContratosObra::Verificar(dm, cds, 20);
    dm.Gravar_Linha(f("IN", 2, QStringLiteral("20")) + Processo(dm, cds) + f("ST", 1, campo(cds, "TIPOPROCESSO"))
                        + f("ST", 1, campo(cds, "CONTDECLICITACAO")) + Obra_Contrato(dm, cds) + Prazo(cds),
                    true);
}

} // namespace LICOBRAS_

void TdmGERA2026::GeraOBRA_LICOBRAS()
{
    using ContratosObra::TArquivo;
    if (!ContratosObra::Iniciar_Arquivo(*this,
                                        QStringLiteral("5.02 LICOBRAS - Licitação de Obras e Serviços de Engenharia")))
        return;
    {
        const TBasesAnteriores bases(*this);
        const TValores valores = ContratosObra::Valores(*this);
        Abrir_Consulta(ContratosObra::Sql(TArquivo::LICOBRAS, 10), CdsAux, valores);
        ContratosObra::Percorrer_Registro_10(*this, [this](TClientDataSet& cds) {
            LICOBRAS_::registro10(*this, cds);
            return true;
        });
        ContratosObra::Abrir_Registro_20(*this, TArquivo::LICOBRAS, valores);
        ContratosObra::Percorrer_Registro_20(*this, [this](TClientDataSet& cds) {
            LICOBRAS_::registro20(*this, cds);
            return true;
        });
        CdsAux1.Close();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
