// The first generation's reading of the document into the window: header, emitter, transport,
// due dates and, for a CT-e, the notes its sender shipped.
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DialogoDadosXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/LeituraPrimeiraGeracaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procNFe_v200.h"

using importacaoxml::DataXmlParaTexto;
using importacaoxml::Num;
using importacaoxml::Txt;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos;

void TJanela::CarregaDadosNotaFiscal() {
  // 1-3: a fresh start, the kind and the company the dialog chose.
  edt_CategoriaEntrada->SetText("");
  contadorVencimentos_ = 1;
  if (F_Dados_XML_Novo) {
    CodigoEmpresa = Num(F_Dados_XML_Novo->codEmpresa());
    nEspecie = F_Dados_XML_Novo->RGPTIPO() != 0 ? "CTE" : "NFE";
  }
  TipoDocumentoXML = nEspecie == "NFE" ? "NFe" : "CTe";
  const bool nfe = TipoDocumentoXML == "NFe";
  pgcItens->SetHeight(nfe ? 347 : 135);
  pTituloPagar->SetVisible(!nfe);
  q_CategoriaEntrada->Close();
  Q_Almoxarifado->Close();
  RxMemoryData->EmptyTable();
  Q_ParametrosMateriais->Close();
  Q_ParametrosMateriais->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais->Open();
  pgcItens->SetActivePage(tsItensNota);

  // 4: the header, and what each kind shows.
  LeCabecalhoPrimeiraGeracao();
  for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
           lblOrdemCompra, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC})
    c->SetVisible(nfe);
  tsItensCompra->SetTabVisible(nfe);
  grpDocReferenciados->SetVisible(!nfe);

  // 5-6: the emitter; without it nothing more is read.
  if (!LeEmitentePrimeiraGeracao()) {
    vcl::Application->MessageBox("Entidade não cadastrada", "Importação XML",
                                 vcl::MB_OK | vcl::MB_ICONINFORMATION);
    rtl::Abort();
  }
  if (DataEmissao != "//") {
    if (auto d = importacaoxml::DataDoTexto(DataEmissao)) edt_DataEmi->SetDate(*d);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  L_Documento->SetCaption(NumeroNota);
  L_Valor->SetCaption(importacaoxml::ValorXmlExibido(ValorTotal));

  // 8-9: the titles and, for a CT-e, the notes it carried.
  RxMTitulos->EmptyTable();
  LeVencimentosPrimeiraGeracao();
  RxMemoryDocRelacionados->EmptyTable();
  if (!nfe) LeDocumentosRelacionadosPrimeiraGeracao();

  // 10-11.
  RxMemoryData->SortOnFields("ProdutoPara");
  Confere = true;
  if (edt_DataEmi->CanFocus())
    edt_DataEmi->SetFocus();
  else if (edt_Data->CanFocus())
    edt_Data->SetFocus();
}

void TJanela::LeCabecalhoPrimeiraGeracao() {
  if (TipoDocumentoXML == "NFe") {
    auto* inf = DocXML200->NFe()->infNFe();
    LeCabecalhoNFe(inf, GValorIPI);
    DataEmissao = DataXmlParaTexto(inf->ide()->dEmi());
    return;
  }
  auto* inf = DocXMLCTe104->CTe()->infCte();
  ChaveAcessoNFe = importacaoxml::ChaveAcessoCTe(inf->Id());
  DataEmissao = DataXmlParaTexto(inf->ide()->dhEmi());
  NumeroNota = inf->ide()->nCT();
  Serie = inf->ide()->serie();
  Especie = "57";
  ValorTotal = inf->vPrest()->vTPrest();
  valorServico = ValorTotal;
  for (std::string* s :
       {&DespesasAcessorias, &Descontos, &TotalProdutos, &ValorFrete, &SubstituicaoICMS, &ValorIPI,
        &GValorIPI, &PesoBruto, &PesoLiquido, &EspVol})
    *s = "0";
  PlacaTransporte.clear();
  UFTransportadora.clear();
}

bool TJanela::LeEmitentePrimeiraGeracao() {
  data::TQuery q(&Database1());
  const std::string sql =
      "SELECT E.ID_ENTIDADE, E.NOME, E.UF, F.CODIGO_FORNECEDOR\n"
      "  FROM ZELTA_VEN.ENTIDADE E\n"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n";
  if (codigo_fornecedor != 0) {
    q.SetSQLText(sql + " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
    q.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codigo_fornecedor);
  } else {
    q.SetSQLText(sql + " WHERE E.CPF_CNPJ = :CPF_CNPJ");
    q.ParamByName("CPF_CNPJ")->SetAsString(CNPJEmitente);
  }
  q.Open();
  if (q.IsEmpty()) return false;
  // This window holds the entity; the booking turns it into the supplier or the client.
  codFornec = Num(q.FieldByName("ID_ENTIDADE")->Value());
  IdEntidade = codFornec;
  codigo_fornecedor = codFornec;
  CodigoFornecedorEmitente = Num(q.FieldByName("CODIGO_FORNECEDOR")->Value());
  UF = Txt(q.FieldByName("UF")->Value());
  L_Remetente->SetCaption(Txt(q.FieldByName("NOME")->Value()));
  return true;
}

void TJanela::LeVencimentosPrimeiraGeracao() {
  data::TMemoryTable& t = *RxMTitulos;
  auto titulo = [&](const std::string& numero, double valor, const rtl::Variant& vencimento,
                    int aprovado) {
    t.Append();
    t.FieldByName("Fornecedor")->SetAsFloat(CodigoFornecedorEmitente);
    t.FieldByName("RazaoSocial")->SetAsString(RazaoSocialEmitente());
    t.FieldByName("NumeroDuplicata")->SetAsString(numero);
    t.FieldByName("Valor")->SetAsFloat(valor);
    t.FieldByName("DataVencimento")->SetValue(vencimento);
    t.FieldByName("Sequencial")->SetAsInteger(contadorVencimentos_++);
    t.FieldByName("Aprovado")->SetAsInteger(aprovado);
    t.FieldByName("Adiantamento")->SetAsInteger(0);
    t.Post();
  };
  auto data = [](const std::string& texto) {
    const auto d = importacaoxml::DataDoTexto(texto);
    return d ? rtl::Variant(*d) : rtl::Variant();
  };
  if (TipoDocumentoXML == "NFe") {
    for (const auto& d :
         importacaoxml::DuplicatasPrimeiraGeracao(DocXML200->NFe()->infNFe()->cobr()->DOMNode()))
      titulo(d.numero, d.valor, data(d.vencimento), 0);
    return;
  }
  sbInserirTitulo->SetEnabled(true);
  sbExcluirTitulo->SetEnabled(true);
  // No category yet: the carrier's plan waits for it; the document's bill is read.
  for (double valor :
       importacaoxml::FaturasPrimeiraGeracao(DocXMLCTe104->CTe()->infCte()->DOMNode()))
    titulo(NumeroNota, valor, data(DataEmissao), 0);
}

void TJanela::geraTitulosPrimeiraGeracao() {
  if (TipoDocumentoXML != "CTe") return;
  data::TQuery& plano = *Q_VerificaTransportadora;
  plano.Close();
  plano.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(CodigoFornecedorEmitente);
  plano.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(Num(SeqCategoriaEntrada()));
  plano.Open();
  const bool automatico =
      !plano.IsEmpty() && Num(plano.FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) == 1;
  sbInserirTitulo->SetEnabled(!automatico);
  sbExcluirTitulo->SetEnabled(!automatico);
  if (!automatico) return;
  std::vector<importacaoxml::TParcelaPlano> parcelas;
  for (plano.First(); !plano.Eof(); plano.Next())
    parcelas.push_back({static_cast<int>(Num(plano.FieldByName("NUMERO")->Value())),
                        Num(plano.FieldByName("PERCENTUAL")->Value()),
                        static_cast<int>(Num(plano.FieldByName("DIAS_VENCIMENTO")->Value())),
                        Txt(plano.FieldByName("CRITERIO_APROVACAO_PARCELAS")->Value()),
                        static_cast<int>(Num(plano.FieldByName("ULTIMA_PARCELA")->Value()))});
  data::TMemoryTable& t = *RxMTitulos;
  t.EmptyTable();
  contadorVencimentos_ = 1;
  const auto emissao = importacaoxml::DataDoTexto(DataEmissao);
  for (const auto& p :
       importacaoxml::ParcelasDoPlano(importacaoxml::ValorXml(ValorTotal).value_or(0), parcelas)) {
    t.Append();
    t.FieldByName("Fornecedor")->SetAsFloat(CodigoFornecedorEmitente);
    t.FieldByName("RazaoSocial")->SetAsString(RazaoSocialEmitente());
    t.FieldByName("NumeroDuplicata")->SetAsString(NumeroNota);
    t.FieldByName("Valor")->SetAsFloat(p.valor);
    t.FieldByName("DataVencimento")
        ->SetValue(emissao ? rtl::Variant(rtl::TDateTime(emissao->Value + p.diasVencimento))
                           : rtl::Variant());
    t.FieldByName("Sequencial")->SetAsInteger(contadorVencimentos_++);
    t.FieldByName("Aprovado")->SetAsInteger(p.aprovado);
    t.FieldByName("Adiantamento")->SetAsInteger(0);
    t.Post();
  }
}

void TJanela::LeDocumentosRelacionadosPrimeiraGeracao() {
  data::TMemoryTable& t = *RxMemoryDocRelacionados;
  const auto docs =
      importacaoxml::DocumentosRemetentePrimeiraGeracao(DocXMLCTe104->CTe()->infCte()->DOMNode());
  data::TQuery& nfe = *Q_BuscaNfe;
  for (const importacaoxml::DocumentoRemetente& d : docs) {
    t.Append();
    t.FieldByName("chaveacesso")->SetAsString(d.chave);
    t.FieldByName("NotaNaoEncontrada")->SetAsInteger(0);
    if (d.chave.empty()) {
      t.FieldByName("DataEmissao")->SetAsString(d.emissao);
      t.FieldByName("serie")->SetAsString(d.serie);
      const auto numero = importacaoxml::ValorXml(d.numero);
      t.FieldByName("Nota")->SetValue(numero ? rtl::Variant(*numero) : rtl::Variant());
      t.FieldByName("Mod")->SetAsString(d.modelo);
      t.FieldByName("Valor")->SetAsString(d.valor);
      t.FieldByName("especie")->SetAsString(d.especie);
    } else {
      nfe.Close();
      nfe.ParamByName("CHAVE_ACESSO")->SetAsString(d.chave);
      nfe.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
      nfe.Open();
      if (!nfe.IsEmpty()) {
        const rtl::Variant emissao = nfe.FieldByName("DATA_EMISSAO")->Value();
        t.FieldByName("DataEmissao")
            ->SetAsString(emissao.IsNull()
                              ? std::string()
                              : rtl::FormatDateTime("dd/mm/yyyy", emissao.AsDateTime()));
        t.FieldByName("serie")->SetAsString(Txt(nfe.FieldByName("SERIE")->Value()));
        t.FieldByName("Nota")->SetValue(nfe.FieldByName("NUMERO_DOCUMENTO")->Value());
      }
      nfe.Close();
      t.FieldByName("especie")->SetAsString("NFe");
      t.FieldByName("Mod")->SetAsString("NFe");
    }
    t.Post();
  }
  t.First();
}

std::string TJanela::retornaCnpjTomador() {
  // The taker is read, never written back: the stored document stays the one authorised.
  const importacaoxml::TomadorCTe tomador =
      importacaoxml::TomadorPrimeiraGeracao(DocXMLCTe104->CTe()->infCte()->DOMNode());
  CNPJTipoCTe = tomador.papel;
  return tomador.cnpj;
}
