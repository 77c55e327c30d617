#include "generators/common/arquivos/AM/ReceitasMes.h"

#include "generators/common/modulo/CamposCds.h"

namespace ReceitasMes {

using CamposCds::campo;

QString sequencia(const TValores& v)
{
    return v.sequencia;
}
QString orgao(const TValores& v)
{
    return v.dm.CodigoSicom;
}
QString deducao(const TValores& v)
{
    return campo(v.cds, "DEDUCAORECEITA");
}
QString identDeducao(const TValores& v)
{
    return campo(v.cds, "IDENTDEDUCAO");
}
QString natureza(const TValores& v)
{
    return campo(v.cds, "NATUREZARECEITA");
}
QString regularizacao(const TValores& v)
{
    return campo(v.cds, "REGULARIZACAOREPASSE");
}
QString anoRepasse(const TValores& v)
{
    return campo(v.cds, "ANOREPASSE");
}
QString emenda(const TValores& v)
{
    return campo(v.cds, "TIPOEMENDA");
}
QString fonte(const TValores& v)
{
    return campo(v.cds, "CODFONTRECURSOS");
}
QString tipoDocumento(const TValores& v)
{
    return campo(v.cds, "TIPODOCUMENTO");
}
QString nroDocumento(const TValores& v)
{
    return campo(v.cds, "NRODOCUMENTO");
}
QString nroConvenio(const TValores& v)
{
    return campo(v.cds, "NROCONVENIO");
}
QString dataAssinatura(const TValores& v)
{
    return CamposCds::data(v.cds, "DATAASSINATURA");
}
QString nroContratoOp(const TValores& v)
{
    return campo(v.cds, "NROCONTRATOOP");
}
QString dataAssinaturaOp(const TValores& v)
{
    return CamposCds::data(v.cds, "DATAASSINATURAOP");
}
QString tipoAtualizacao(const TValores& v)
{
    return campo(v.cds, "TIPOATUALIZACAO");
}
QString valor(const TValores& v)
{
    return CamposCds::valor(v.cds, "VALOR");
}
QString semSinal(const TValores& v)
{
    return ReceitasMes::valor(v).remove(QLatin1Char('-'));
}

QString Chave_Fonte(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"),
                                              campo(cds, "ANOREPASSE"), campo(cds, "TIPOEMENDA")});
}

void Gravar_Naturezas(TModuloGerador& dm, TClientDataSet& naturezas, TClientDataSet& fontes,
                      QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                      const TTabelaCampos<TValores>& detalhe, const TVerificaFonte& verificaFonte,
                      void (*verificacao)(TModuloGerador&, TClientDataSet&))
{
    const CamposCds::TLinhasPorChave linhas(fontes, [&] { return chave(fontes); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, naturezas.RecordCount(), false);
    int seq = 0;
    for (naturezas.First(); !naturezas.Eof();) {
        const QString numero = QString::number(++seq);
        const QString nat = campo(naturezas, "NATUREZARECEITA");
        dm.Verificar_Codigo_Deducao(campo(naturezas, "DEDUCAORECEITA"), campo(naturezas, "IDENTDEDUCAO"));
        if (verificacao)
            verificacao(dm, naturezas);
        dm.Gravar_Linha(Formata_Registro(registro, TValores{dm, naturezas, numero}), true);
        ++dm.Contador;
        for (const int linha : linhas.linhas(chave(naturezas))) {
            fontes.setRecNo(linha);
            if (verificaFonte)
                verificaFonte(nat, fontes);
            dm.Gravar_Linha(Formata_Registro(detalhe, TValores{dm, fontes, numero}), true);
            ++dm.Contador;
        }
        naturezas.Next();
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    naturezas.Close();
    fontes.Close();
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
}

} // namespace ReceitasMes
