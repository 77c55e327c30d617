#include "generators/2024/TdmGERA2024.h"

#include "generators/2024/Perfil2024.h"

TdmGERA2024::TdmGERA2024() : TdmGERA2024(Perfil2024()) {}

TdmGERA2024::TdmGERA2024(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGERA2024::~TdmGERA2024() = default;

QString TdmGERA2024::PegaTipoOrgao(int tipo)
{
    return TModuloGerador::PegaTipoOrgao(tipo, Perfil2024().tipoOrgao);
}

void TdmGERA2024::Adicionar_Fornecedor_Remessa(const QString& codif)
{
    // The list may have been set or cleared as a whole since.
    if (m_naListaForn.size() != listaFornRemessa.size())
        m_naListaForn = QSet<QString>(listaFornRemessa.cbegin(), listaFornRemessa.cend());
    if (!m_naListaForn.contains(codif)) {
        m_naListaForn.insert(codif);
        listaFornRemessa << codif;
    }
}

bool TdmGERA2024::confirmar(int Entidade)
{
    listaFornRemessa.clear();
    listaItensRemessa.clear();
    // The month is the one chosen: none leaves it empty (the planning and
    // statements types take no month).
    mesAtu.clear();
    // One submission control only: the procurement files travel in the
    // monthly package.
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    listaFornRemessa.clear();
    listaItensRemessa.clear();
    return escreveu;
}
