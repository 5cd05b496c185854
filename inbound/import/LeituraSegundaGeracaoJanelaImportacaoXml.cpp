// The second generation's reading of the document into the window: an NF-e of layout 3.10 or
// a CT-e, its emitter, its due dates and, for a CT-e, the documents it carries.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/LeituraSegundaGeracaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v310.h"

using importacaoxml::DataXmlParaTexto;
using importacaoxml::Num;
using importacaoxml::Txt;
using importacaoxml::ValorXml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace {

void NovoTitulo(TJanela& j, data::TMemoryTable& t, int& contador, const std::string& numero,
                const std::optional<double>& valor, const std::optional<rtl::TDateTime>& vence,
                int aprovado = 0) {
  t.Append();
  t.FieldByName("Fornecedor")->SetAsFloat(j.codFornec);
  t.FieldByName("RazaoSocial")->SetAsString(j.RazaoSocialEmitente());
  t.FieldByName("NumeroDuplicata")->SetAsString(numero);
  // A due date without value is kept: the clerk completes it.
  if (valor) t.FieldByName("Valor")->SetAsFloat(*valor);
  if (vence) t.FieldByName("DataVencimento")->SetAsDateTime(*vence);
  t.FieldByName("Sequencial")->SetAsInteger(contador++);
  t.FieldByName("Aprovado")->SetAsInteger(aprovado);
  t.FieldByName("Adiantamento")->SetAsInteger(0);
  t.Post();
}

}  // namespace

void TJanela::CarregaDadosNotaFiscal() {
  edt_CategoriaEntrada->SetText("");
  int contador = 1;
  TipoDocumentoXML = nEspecie == "NFE" ? "NFe" : "CTe";
  const bool nfe = TipoDocumentoXML == "NFe";
  cxGrid1->SetHeight(nfe ? 262 : 135);
  pTituloPagar->SetVisible(!nfe);
  q_CategoriaEntrada->Close();
  Q_Almoxarifado->Close();
  RxMemoryData->EmptyTable();
  RxMDistribuicaoCusto->EmptyTable();
  RxMemoryOrdemCompra->EmptyTable();
  Q_ParametrosMateriais->Close();
  Q_ParametrosMateriais->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais->Open();

  if (nfe) {
    auto* inf = DocXML310->NFe()->infNFe();
    LeCabecalhoNFe(inf, ValorIPINota);
    DataEmissao = DataXmlParaTexto(inf->ide()->dhEmi());
  } else {
    LeCabecalho();
  }
  nNF = NumeroNota;
  for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
           lblOrdemCompra, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview})
    c->SetVisible(nfe);
  grpDocReferenciados->SetVisible(!nfe);

  if (!LeEmitente()) {
    Avisa("Entidade não cadastrada", "Importação XML");
    rtl::Abort();
  }
  if (DataEmissao != "//") {
    if (auto d = importacaoxml::DataDoTexto(DataEmissao)) edt_DataEmi->SetDate(*d);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  // The direction of a CFOP is judged against the company's state.
  UfDestinatario =
      Txt(BuscaValor("ZELTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", rtl::Variant(CodigoEmpresa)));
  L_Documento->SetCaption(NumeroNota);
  L_Valor->SetCaption(importacaoxml::ValorXmlExibido(ValorTotal));

  // The due dates, always as the document gives them (no advances in this window).
  data::TMemoryTable& titulos = *RxMTitulos;
  titulos.EmptyTable();
  if (nfe) {
    for (const auto& v :
         importacaoxml::VencimentosNFe(DocXML310->NFe()->infNFe()->cobr()->DOMNode()))
      NovoTitulo(*this, titulos, contador, v.numero, v.valor,
                 importacaoxml::DataDoTexto(v.vencimento));
  } else {
    data::TQuery& plano = *Q_VerificaTransportadora;
    plano.Close();
    plano.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codFornec);
    plano.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(Num(SeqCategoriaEntrada()));
    plano.Open();
    sbInserirTitulo->SetEnabled(true);
    sbExcluirTitulo->SetEnabled(true);
    const bool automatico =
        !plano.IsEmpty() && Num(plano.FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) == 1;
    const auto emissao = importacaoxml::DataDoTexto(DataEmissao);
    if (!automatico) {
      for (const auto& v : importacaoxml::FaturasCTeSegundaGeracao(
               DocXMLCTe->CTe()->infCte()->DOMNode(), NumeroNota, DataEmissao))
        NovoTitulo(*this, titulos, contador, v.numero, v.valor, emissao);
    } else {
      sbInserirTitulo->SetEnabled(false);
      sbExcluirTitulo->SetEnabled(false);
      std::vector<importacaoxml::TParcelaPlano> parcelas;
      for (plano.First(); !plano.Eof(); plano.Next())
        parcelas.push_back({static_cast<int>(Num(plano.FieldByName("NUMERO")->Value())),
                            Num(plano.FieldByName("PERCENTUAL")->Value()),
                            static_cast<int>(Num(plano.FieldByName("DIAS_VENCIMENTO")->Value())),
                            Txt(plano.FieldByName("CRITERIO_APROVACAO_PARCELAS")->Value()),
                            static_cast<int>(Num(plano.FieldByName("ULTIMA_PARCELA")->Value()))});
      for (const auto& p :
           importacaoxml::ParcelasDoPlano(ValorXml(ValorTotal).value_or(0), parcelas)) {
        std::optional<rtl::TDateTime> vence;
        if (emissao) vence = rtl::TDateTime(emissao->Value + p.diasVencimento);
        NovoTitulo(*this, titulos, contador, NumeroNota, p.valor, vence, p.aprovado);
      }
    }
    LeDocumentosCTe();
  }

  RxMemoryData->SortOnFields("ProdutoPara");
  Confere = true;
  AtualizaAvisoPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

void TJanela::LeDocumentosCTe() {
  data::TMemoryTable& t = *RxMemoryDocRelacionados;
  t.EmptyTable();
  const xml::Node infCte = DocXMLCTe->CTe()->infCte()->DOMNode();
  for (const importacaoxml::TNotaPapelCTe& p : importacaoxml::NotasPapelCTe(infCte)) {
    t.Append();
    t.FieldByName("chaveacesso")->SetAsString("");
    t.FieldByName("DataEmissao")->SetAsString(p.dataEmissao);
    t.FieldByName("serie")->SetAsString(p.serie);
    const auto numero = ValorXml(p.numero);
    t.FieldByName("Nota")->SetValue(numero ? rtl::Variant(*numero) : rtl::Variant());
    t.FieldByName("Mod")->SetAsString(p.modelo);
    t.FieldByName("Valor")->SetAsString(p.valor);
    t.FieldByName("especie")->SetAsString(p.especie);
    t.Post();
  }
  data::TQuery& q = *Q_BuscaNfe;
  for (const std::string& chave : importacaoxml::ChavesNFeCTe(infCte)) {
    q.Close();
    q.ParamByName("CHAVE_ACESSO")->SetAsString(chave);
    q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
    q.Open();
    t.Append();
    t.FieldByName("chaveacesso")->SetAsString(chave);
    if (!q.IsEmpty()) {
      t.FieldByName("DataEmissao")
          ->SetAsString(
              q.FieldByName("DATA_EMISSAO")->IsNull()
                  ? std::string()
                  : rtl::FormatDateTime("dd/mm/yyyy", q.FieldByName("DATA_EMISSAO")->AsDateTime()));
      t.FieldByName("serie")->SetAsString(Txt(q.FieldByName("SERIE")->Value()));
      t.FieldByName("Nota")->SetValue(q.FieldByName("NUMERO_DOCUMENTO")->Value());
    }
    t.FieldByName("especie")->SetAsString("NFe");
    t.FieldByName("Mod")->SetAsString("NFe");
    t.Post();
  }
  q.Close();
  t.First();
}
