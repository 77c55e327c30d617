#include "generators/common/modulo/TListasRemessa.h"

void TListasRemessa::Adicionar_Fornecedor_Remessa(const QString& codif)
{
    // The list may have been set or cleared as a whole since.
    if (m_naListaForn.size() != listaFornRemessa.size())
        m_naListaForn = QSet<QString>(listaFornRemessa.cbegin(), listaFornRemessa.cend());
    if (!m_naListaForn.contains(codif)) {
        m_naListaForn.insert(codif);
        listaFornRemessa << codif;
    }
}

void TListasRemessa::Limpar_Listas_Remessa()
{
    listaFornRemessa.clear();
    listaItensRemessa.clear();
}
