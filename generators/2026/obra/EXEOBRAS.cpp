// 5.03 EXEOBRAS: the works contracts of the month of every entity but a
// consortium; a dispensation goes out as record 20 only, and a low-value one
// not at all.
// Records: registro10 (contracts of a tender), registro20 (dispensations).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2026/obra/ContratosObra.h"
#include "generators/common/CamposCds.h"

namespace EXEOBRAS_ {

using CamposCds::campo;

QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// The process's own unit; without one, by the homologation's exercise: the
// entity's in that year's database (empty when it has none), this year's
// for a process homologated now.
QString Unidade(const TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString v = campo(cds, "UNIDRESP");
    const QString homologacao = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    if (!Texto_Em_Branco(v) || homologacao.isEmpty())
        return v;
    if (homologacao < dm.AnoAtu)
        return dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), dm.AnoAtu.toInt() - homologacao.toInt());
    return dm.CodUnid_Resplic;
}

// Both records carry the same fields in the same places but the tenth (`campo10`).
void Gravar_Registro(TdmGERA2026& dm, TClientDataSet& cds, int registro, const QString& campo10)
{
    ContratosObra::Verificar(dm, cds, registro);
    dm.Gravar_Linha(f("IN", 2, QString::number(registro)) + f("ST", 3, ContratosObra::Codigo_Orgao(dm))
                        + f("ST", 8, campo(cds, "COD_UNIDADE")) + f("ST", 14, campo(cds, "NRO_CONTRATO"))
                        + f("ST", 4, campo(cds, "EXERCICIO_CONTRATO")) + f("ST", 1, campo(cds, "CONTDECLICITACAO"))
                        + f("ST", 4, campo(cds, "EXERCICIOLICITACAO"))
                        + f("ST", 16, campo(cds, "NROPROCESSOLICITATORIO")) + f("ST", 8, Unidade(dm, cds)) + campo10
                        + f("ST", 20, campo(cds, "CODOBRA_NEW")) + f("ST", 1000, campo(cds, "OBJETO_CONTRATO"))
                        + f("ST", 200, campo(cds, "LINK_OBRA")),
                    true);
}

void registro10(TdmGERA2026& dm, TClientDataSet& cds)
{
    Gravar_Registro(dm, cds, 10, f("ST", 4, Copia_Direita(campo(cds, "NROLOTE"), 4)));
}

void registro20(TdmGERA2026& dm, TClientDataSet& cds)
{
    Gravar_Registro(dm, cds, 20, f("ST", 1, campo(cds, "TIPOPROCESSO")));
}

} // namespace EXEOBRAS_

void TdmGERA2026::GeraOBRA_EXEOBRAS()
{
    using ContratosObra::TArquivo;
    using EXEOBRAS_::campo;
    if (!ContratosObra::Iniciar_Arquivo(
            *this, QStringLiteral("5.03 EXEOBRAS - Execução dos Contratos de Obras e Serviços de Engenharia")))
        return;
    {
        const TBasesAnteriores bases(*this);
        const TValores valores = ContratosObra::Valores(*this);
        Abrir_Consulta(ContratosObra::Sql(TArquivo::EXEOBRAS, 10), CdsAux, valores);
        ContratosObra::Abrir_Registro_20(*this, TArquivo::EXEOBRAS, valores);
        ContratosObra::Percorrer_Registro_10(*this, [this](TClientDataSet& cds) {
            // A contract the record 20 reports is not repeated here.
            if (CdsAux1.Locate(QStringLiteral("PK_CONTRATOS_OBRA"),
                               cds.FieldByName(QStringLiteral("PK_CONTRATOS_OBRA")).Value()))
                return false;
            EXEOBRAS_::registro10(*this, cds);
            return true;
        });
        ContratosObra::Percorrer_Registro_20(*this, [this](TClientDataSet& cds) {
            if (ContratosObra::Dispensa_Baixo_Valor(campo(cds, "ARTIGO_INCISO")))
                return false;
            EXEOBRAS_::registro20(*this, cds);
            return true;
        });
        CdsAux1.Close();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
