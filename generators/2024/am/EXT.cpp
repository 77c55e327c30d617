// 5.32 EXT over the walk 2025 takes. Unlike 2025: its own title, the
// year's texts of the checks (no account or code named), the creditors of
// its payments into the submission's persons, any entity's classifications in the shared
// court code check, the "704" source check of the documents and "99;" after
// the new codes of a month without balances: its own steps below.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"

namespace EXT_2024_ {

// The accounts without classification, unnamed.
QString Sem_Tipo(TClientDataSet&) { return QString(); }

// A payment without its unit, its code unnamed.
QString Sem_Unidade(const QString&) { return QStringLiteral("NÃO INFORMADO."); }

// One court code on classifications that differ among any entity's accounts.
void Duplicados(TModuloGerador& dm) { EscritorEXT::Verificar_Duplicados(dm, QStringLiteral(") "), {}); }

// The empty-file record closes a month without balance rows, after the new
// codes too.
void Sem_Saldos(TModuloGerador& dm, int) { dm.Gravar_Arquivo_Vazio(); }

// The year's rules but its steps on the run's module.
const EscritorEXT::TRegras& regras()
{
    static const EscritorEXT::TRegras r{.aposCredor = [](TClientDataSet&) { return QString(); },
                                        .descricaoSemTipo = &Sem_Tipo,
                                        .duplicados = &Duplicados,
                                        .semSaldos = &Sem_Saldos,
                                        .legendaSemCodigo = QStringLiteral("TIPO DA EXTRA"),
                                        .semPagador = QStringLiteral("Não informado para o extra: "),
                                        .descricaoSemUnidade = &Sem_Unidade};
    return r;
}

std::vector<TRegraLida> Regras() { return EscritorEXT::Regras(regras()); }

} // namespace EXT_2024_

void TdmGERA2024::GeraAM_EXT()
{
    using CamposCds::campo;
    EscritorEXT::TRegras regras = EXT_2024_::regras();
    regras.credor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    regras.conferirDocumento = [this](TClientDataSet&, TClientDataSet& documento) {
        const QString fonte = campo(documento, "CODFONTECTB");
        if (fonte.contains(QLatin1String("704")))
            Gravar_Log({QStringLiteral("Extra OP: ") + campo(documento, "ORDPGSEQ") + QStringLiteral(" paga com conta: ")
                            + campo(documento, "CONTA") + QStringLiteral(" com fonte: ") + fonte
                            + QStringLiteral(", fonte grupo 704 é inválida para 2024!"),
                        QStringLiteral("FONTE GRUPO INVÁLIDA!"),
                        QStringLiteral("ALTERAR EM: MÓDULO CONTAS - ORDEM DE PAGAMENTO - altere a Fonte Grupo para 720 "
                                       "ou 721 ou 869"),
                        false});
    };
    EscritorEXT::Gerar(*this, regras);
}
