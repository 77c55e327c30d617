#include "generators/common/arquivos/AM/CONV/AditivosSemCodigo.h"

const TTabelaCampos<Escritores::TAditivoCONV>& Escritores::Registro20_CONV_Sem_Codigo()
{
    using V = TAditivoCONV;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'2', u'0'>},
        {"codOrgao", u"TF", 2, Membro<&V::orgao>},
        {"nroConvenio", u"ST", 30, Membro<&V::numero>},
        {"dataAssiOrig", u"DS", 8, Membro<&V::assinatura>},
        {"nroSeqTermo", u"IN", 2, Membro<&V::seqTermo>},
        {"dscAlteracao", u"ST", 500, Membro<&V::descricao>},
        {"dataAssiAdit", u"DS", 8, Membro<&V::dataAditivo>},
        {"dataFimVigencia", u"DS", 8, Membro<&V::fimVigencia>},
        {"valorAtualizado", u"VL", 14, Membro<&V::valorAditivoOuConvenioSemContrapartida>},
        {"vlContraAtualizado", u"VL", 14, Membro<&V::contrapartidaConvenio>},
    };
    return campos;
}

void Escritores::Aditivos_CONV_Sem_Codigo(TModuloGerador& dm)
{
    Abrir_Aditivos_CONV(dm, {});
    int codAditivo = 0;
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        Registro20_CONV(dm, QString::number(++codAditivo), Registro20_CONV_Sem_Codigo());
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}
