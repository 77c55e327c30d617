#include "generators/2022/TdmGera2022.h"

#include "generators/2022/Perfil2022.h"

TdmGera2022::TdmGera2022() : TdmGera2022(Perfil2022()) {}

TdmGera2022::TdmGera2022(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2022::~TdmGera2022() = default;

void TdmGera2022::Adicionar_Fornecedor_Remessa(const QString& codif)
{
    // The list may have been set or cleared as a whole since.
    if (m_naListaForn.size() != listaFornRemessa.size())
        m_naListaForn = QSet<QString>(listaFornRemessa.cbegin(), listaFornRemessa.cend());
    if (!m_naListaForn.contains(codif)) {
        m_naListaForn.insert(codif);
        listaFornRemessa << codif;
    }
}

bool TdmGera2022::confirmar(int Entidade)
{
    listaFornRemessa.clear();
    listaItensRemessa.clear();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    listaFornRemessa.clear();
    listaItensRemessa.clear();
    return escreveu;
}
