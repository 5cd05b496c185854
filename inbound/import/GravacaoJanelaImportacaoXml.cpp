// The booking of the import: the checks before and inside the transaction, the note header,
// the order of the steps and the one guard around them. The decisions that need no window are
// in GravacaoImportacaoXml.cpp.
#include <algorithm>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DistribuicaoImportacaoXml.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/RegrasItemImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "xmlbind/procNFe_v400.h"

using namespace vcl;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;

namespace {

constexpr const char* kTituloInformacao = ".:: Informação ::.";

constexpr const char* kSqlInsereNotaEntrada =
    "BEGIN\n"
    "  INSERT INTO ZELTA_MAT.NOTA_ENTRADA\n"
    "    (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, "
    "NOTA_ENTRADA,\n"
    "     SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, DESPESAS_ACESSORIAS,\n"
    "     VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, VALOR_SERVICO, VALOR_IPI, FRETE, PESO_BRUTO,\n"
    "     PESO_LIQUIDO, SUBSTITUICAO_ICMS, ESPECIE_VOLUMES, SENHA, SEQUENCIAL_CATEGORIA_ENTRADA,\n"
    "     USUARIO, TIPO_FRETE, UF, PLACA_VEICULO, UF_PLACA, CHAVE_ACESSO_NFE,\n"
    "     ID_MODELO_DOCUMENTO_EFD, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE,\n"
    "     DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA, CONFERIDA,\n"
    "     SITUACAO, ORIGEM, IMPORTADA, CODIGO_INDICE, SEQUENCIAL_CONDICAO_PAGAMENTO, BASE_ICMS,\n"
    "     ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI,\n"
    "     ISENTOS_IPI, OUTRAS_IPI, VALOR_TRANSFERIDO, COMPLEMENTO, IMPRESSAO_BASE_ICMS,\n"
    "     NECESSITA_AJUSTE_MANUAL, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO)\n"
    "  VALUES\n"
    "    (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA,\n"
    "     :NOTA_ENTRADA, :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DATA_LIVRO,\n"
    "     :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS, :VALOR_SERVICO,\n"
    "     :VALOR_IPI, :FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :SUBSTITUICAO_ICMS, :ESPECIE_VOLUMES,\n"
    "     :SENHA, :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :UF, :PLACA_VEICULO,\n"
    "     :UF_PLACA, :CHAVE_ACESSO_NFE, :ID_MODELO_DOCUMENTO_EFD, :CODIGO_TIPO_LIGACAO,\n"
    "     :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE, :DESTINO_FRETE, :ID_MODALIDADE_TRANSPORTE,\n"
    "     :ID_CONTRATO, :VENCIMENTO_PARCELA, 'N', 'A', 'M', 1, 1, NULL, 0, 0, 0, 0, 0, 0, 0, 0,\n"
    "     0, 0, 0, 0, 0, 0, 0);\n"
    "END;";

// A row's value without moving the cursor (no scroll event fires).
rtl::Variant ValorLinha(data::TDataSet& t, int linha, const char* campo) {
  t.PeekRow(linha);
  rtl::Variant v = t.FieldByName(campo)->Value();
  t.EndPeek();
  return v;
}

void ParametroNulo(data::TQuery& q, const char* nome, data::TFieldType tipo) {
  data::TParam* p = q.ParamByName(nome);
  p->SetDataType(tipo);
  p->Clear();
}

// The city of an IBGE code; null when the code is empty or no city has it.
rtl::Variant CidadeIbge(const std::string& codigo) {
  const std::string t = rtl::Trim(codigo);
  if (t.empty()) return {};
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT ID_CIDADE FROM ZELTA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO");
  q.ParamByName("CODIGO")->SetAsString(t);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.FieldByName("ID_CIDADE")->Value();
}

// The party's code of the entity in that table; null when the entity is not one.
rtl::Variant CodigoDaEntidade(const char* sql, const char* coluna, double entidade) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("ID_ENTIDADE")->SetAsFloat(entidade);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.FieldByName(coluna)->Value();
}

}  // namespace

void TJanela::LigaGravacao() {
  Q_InsereNotaEntrada = Own<data::TQuery>(this, "Q_InsereNotaEntrada", "TQuery", &Database1());
  Q_InsereNotaEntrada->SetSQLText(kSqlInsereNotaEntrada);
}

// ------------------------------------------------------------------ before the transaction

bool TJanela::RecusaGravacao(const std::string& texto, TWinControl* foco) {
  Avisa(texto, kTituloInformacao);
  if (foco && foco->CanFocus()) foco->SetFocus();
  return false;
}

bool TJanela::ConfereDatasECategoria(double categoria) {
  const rtl::TDateTime hoje = rtl::Date();
  if (edt_Data->Empty())
    return RecusaGravacao("Operação não realizada! Data Entrada deve ser informada", edt_Data);
  if (edt_Data->Date() > hoje)
    return RecusaGravacao(
        "Operação não realizada! Data Entrada não pode ser superior a data atual.", edt_Data);
  if (edt_DataEmi->Empty() || edt_DataEmi->Date() > hoje)
    return RecusaGravacao(
        "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data "
        "Emissão não informada.",
        edt_DataEmi);
  // A typed 0 refuses even when an earlier category is still held.
  if (categoria == 0 || Num(SeqCategoriaEntrada()) == 0)
    return RecusaGravacao("Operação não realizada! Categoria de Entrada deve ser informada.",
                          edt_CategoriaEntrada);
  return true;
}

bool TJanela::ConfereAntesDaGravacao() {
  const double categoria = CategoriaDigitada();
  if (categoria != 0) SetSeqCategoriaEntrada(categoria);
  if (!ConfereDatasECategoria(categoria)) return false;
  if (gbOrdemCompra->Visible() && importacaoxml::categoriaExigeOrdemCompra(categoria) &&
      RxMemoryOrdemCompra->IsEmpty())
    return RecusaGravacao(
        "Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria "
        "Informada é Obrigatório.");
  if (contrato_despesa == 1 && rtl::StrToIntDef(rtl::Trim(edtContrato->Text()), 0) == 0)
    return RecusaGravacao(
        "Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria "
        "Informada é Obrigatório.");
  if (contrato_despesa == 1 && edtDataVencimento->Date() < edt_Data->Date())
    return RecusaGravacao(
        "Operação não realizada! A data de entrada da nota não pode ser maior que a data de "
        "vencimento da parcela do título do contrato");
  if (ordem_compra_animais == 1 && RxMemoryOcAnimais->IsEmpty())
    return RecusaGravacao(
        "Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na "
        "Categoria Informada é Obrigatório.");
  if (solicita_boletim_ocorrencia == 1 && RxMemoryBO->IsEmpty())
    return RecusaGravacao(
        "Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na "
        "Categoria Informada é Obrigatório.");
  if (!RxMTitulos->IsEmpty() &&
      Num(RxMTitulos->FieldByName("Fornecedor")->Value()) != codFornecNf) {
    const std::string pergunta =
        "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de "
        "Entrada.\rDeseja realmente importar a nota, sendo o fornecedor do título diferente do "
        "fornecedor da nota?";
    // Nobody can answer an unattended booking.
    if (ImportacaoAutomatica) throw rtl::Exception(pergunta);
    if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes)
      return RecusaGravacao("Operação não realizada!");
  }
  return ConfereDocumentosReferenciados();
}

bool TJanela::ConfereDocumentosReferenciados() {
  if (TipoDocumentoXML != "CTe" || RxMemoryDocRelacionados->IsEmpty()) return true;
  data::TMemoryTable& docs = *RxMemoryDocRelacionados;
  data::TQuery& q = *Q_BuscaNotaEntradaSaida;
  for (int i = 0; i < docs.RecordCount(); ++i) {
    const std::string chave = Txt(ValorLinha(docs, i, "chaveacesso"));
    q.Close();
    q.ParamByName("CHAVE")->SetAsString(chave);
    q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
    q.Open();
    std::string erro;
    if (q.Eof()) {
      erro =
          "Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota "
          "informada em \"Documentos Referenciados\"!\rChave de acesso: " +
          chave + "\rÉ necessário lança-la primeiro.";
    } else {
      const bool entrada = Txt(q.FieldByName("TIPO_DOC")->Value()).starts_with("E");
      const std::string situacao = Txt(q.FieldByName("SITUACAO")->Value());
      if (entrada && situacao != "F")
        erro =
            "Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
            "Referenciados\" não está \"FECHADA\"!\rChave de acesso: " +
            chave + "\rÉ necessário fechar essa nota primeiro.";
      else if (!entrada && situacao != "I")
        erro =
            "Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos "
            "Referenciados\" não está \"AUTORIZADA\"!\rChave de acesso: " +
            chave + "\rÉ necessário verificar a situação da nota primeiro.";
    }
    q.Close();
    if (erro.empty()) continue;
    if (ImportacaoAutomatica) throw rtl::Exception(erro);
    MessageDlg(erro, mtError, {mbOK});
    return false;
  }
  return true;
}

// ------------------------------------------------------------------ inside the transaction

void TJanela::InterrompeGravacao(const std::string& texto) {
  Avisa(texto, kTituloInformacao);
  rtl::Abort();
}

void TJanela::ConfereDentroDaGravacao() {
  data::TMemoryTable& itens = *RxMemoryData;
  if (itens.Editing()) itens.Post();
  if (RxMDistribuicaoCusto->Editing()) RxMDistribuicaoCusto->Post();

  // Completeness, with the grid detached however the walk ends.
  itens.SortOnFields("ProdutoPara;AgruparMaterial");
  itens.DisableControls();
  try {
    static constexpr std::pair<const char*, const char*> kAlvos[] = {
        {"ProdutoPara", "Existe campo Para do produto que deve ser informado."},
        {"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
        {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
    for (itens.First(); !itens.Eof(); itens.Next()) {
      if (Txt(itens.FieldByName("AgruparMaterial")->Value()) != "1") {
        for (const auto& [campo, texto] : kAlvos)
          if (rtl::Trim(Txt(itens.FieldByName(campo)->Value())).empty()) InterrompeGravacao(texto);
        importacaoxml::validaCfopEntrada(importacaoxml::ContextoDaJanela(*this),
                                         Txt(itens.FieldByName("CfopDe")->Value()),
                                         Txt(itens.FieldByName("CfopPara")->Value()));
      }
      if (itens.FieldByName("SequencialNotaSaida")->IsNull() &&
          vRealizaApontamentoRetornoNotaRemessa == 1)
        InterrompeGravacao("Existe campo Nota Remessa que deve ser informado.");
    }
  } catch (...) {
    itens.EnableControls();
    throw;
  }
  itens.EnableControls();

  // The distribution as the orders, the freight platform and the freight make it, copied.
  importacaoxml::geraDistribuicaoOrdemCompra(*this);
  importacaoxml::geraDistribuicaoMultiCte(*this);
  importacaoxml::geraDistribuicaoFrete(*this);
  data::TMemoryTable& dist = *RxMDistribuicaoCusto;
  data::TMemoryTable& aux = *RxMDistribuicaoCustoAux;
  dist.SetFiltered(false);
  aux.EmptyTable();
  for (int i = 0; i < dist.RecordCount(); ++i) {
    aux.Append();
    for (const char* campo :
         {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
      aux.FieldByName(campo)->SetValue(ValorLinha(dist, i, campo));
    const rtl::Variant objeto = ValorLinha(dist, i, "CodigoObjetoCusto");
    if (!objeto.IsNull()) aux.FieldByName("CodigoObjetoCusto")->SetValue(objeto);
    aux.Post();
  }

  // Each product of a direct application against its distribution.
  CodigoProdutoAux = 0;
  std::vector<std::string> produtos;
  for (int i = 0; i < itens.RecordCount(); ++i) {
    if (Num(ValorLinha(itens, i, "AplicacaoDireta")) != 1) continue;
    const std::string p = Txt(ValorLinha(itens, i, "ProdutoPara"));
    if (std::find(produtos.begin(), produtos.end(), p) == produtos.end()) produtos.push_back(p);
  }
  for (const std::string& p : produtos) {
    double somaItens = 0;
    for (int i = 0; i < itens.RecordCount(); ++i)
      if (Txt(ValorLinha(itens, i, "ProdutoPara")) == p)
        somaItens += Num(ValorLinha(itens, i, "ProdutoValorLiquido")) +
                     Num(ValorLinha(itens, i, "ValorIcmsST"));
    CodigoProdutoAux = rtl::StrToFloatDef(p, 0);
    double somaDistribuicao = 0;
    for (int i = 0; i < aux.RecordCount(); ++i)
      if (Txt(ValorLinha(aux, i, "ProdutoPara")) == p)
        somaDistribuicao += Num(ValorLinha(aux, i, "Valor"));
    if (auto erro = importacaoxml::DivergenciaDistribuicao(nNF, p, somaItens, somaDistribuicao))
      throw rtl::Exception(*erro);
  }

  if (!RxMTitulos->IsEmpty()) {
    double soma = 0;
    for (int i = 0; i < RxMTitulos->RecordCount(); ++i)
      soma += Num(ValorLinha(*RxMTitulos, i, "Valor"));
    if (!importacaoxml::TitulosConferem(soma, ValorTotal))
      InterrompeGravacao("Valor dos Títulos não confere com os itens da nota.");
  }

  const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                         Num(q_CategoriaEntrada->FieldByName("DEVOLUCAO")->Value()) == 1;
  CodigoClienteNota_ = 0;
  if (!devolucao) {
    const rtl::Variant f = CodigoDaEntidade(
        "SELECT CODIGO_FORNECEDOR FROM ZELTA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE",
        "CODIGO_FORNECEDOR", IdEntidade);
    if (f.IsNull()) {
      codFornec = 0;
      throw rtl::Exception(
          nNF + " - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.");
    }
    codFornec = f.AsFloat();
    codigo_fornecedor = codFornec;
  } else {
    const rtl::Variant c = CodigoDaEntidade(
        "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE",
        "CODIGO_CLIENTE", IdEntidade);
    if (c.IsNull())
      throw rtl::Exception(
          nNF + " - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.");
    CodigoClienteNota_ = c.AsFloat();
  }
  if (EntidadeAtiva(static_cast<std::int64_t>(IdEntidade)) == 0)
    throw rtl::Exception(nNF +
                         " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                         "Verificar o Cadastro de Entidades!");

  // A key the company booked meanwhile (another clerk, an earlier booking of this window):
  // the company's row stays locked until the commit, so the second booking waits and sees it.
  const std::string chave = importacaoxml::ChaveSemPrefixo(ChaveAcessoNFe);
  if (!chave.empty())
    if (auto c = importacaoxml::ChaveJaGravada(Database1(), CodigoEmpresa, chave))
      throw rtl::Exception(importacaoxml::TextoChaveDuplicada(*c));
}

// ------------------------------------------------------------------ the header

std::string TJanela::ModalidadeFreteDocumento() const {
  return DocXML ? DocXML->NFe()->infNFe()->transp()->modFrete() : std::string();
}

void TJanela::GravaCabecalhoNota() {
  using importacaoxml::ValorDecimal;
  RxMemoryData->SortOnFields("ProdutoPara");
  SequencialNotaEntrada = static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_NOTA_ENTRADA"));
  if (F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->F_Nota_Entrada_Detalhe)
    F_Nota_Entrada_Novo->F_Nota_Entrada_Detalhe->SequenceNotaEntradaImportacao =
        SequencialNotaEntrada;

  const bool cte = TipoDocumentoXML == "CTe";
  const bool servico = vCategoriaServico != 0;
  data::TQuery& q = *Q_InsereNotaEntrada;
  auto numero = [&q](const char* nome, const rtl::Variant& v) {
    if (v.IsNull())
      ParametroNulo(q, nome, data::ftFloat);
    else
      q.ParamByName(nome)->SetAsFloat(v.AsFloat());
  };
  auto texto = [&q](const char* nome, const std::string& v) {
    q.ParamByName(nome)->SetAsString(v);
  };
  numero("SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada);
  const bool devolucao = CodigoClienteNota_ != 0;
  numero("CODIGO_FORNECEDOR", devolucao ? rtl::Variant() : rtl::Variant(codFornec));
  numero("CODIGO_CLIENTE", devolucao ? rtl::Variant(CodigoClienteNota_) : rtl::Variant());
  numero("CODIGO_EMPRESA", CodigoEmpresa);
  texto("NOTA_ENTRADA", NumeroNota);
  texto("SERIE", Serie);
  texto("ESPECIE", importacaoxml::EspecieNota(Especie));
  q.ParamByName("DATA_EMISSAO")->SetAsDate(edt_DataEmi->Date());
  q.ParamByName("DATA_ENTRADA")->SetAsDateTime(edt_Data->DateTime());
  q.ParamByName("DATA_LIVRO")->SetAsDate(edt_Data->Date());
  numero("DESPESAS_ACESSORIAS", ValorDecimal(DespesasAcessorias));
  numero("VALOR_TOTAL", ValorDecimal(ValorTotal));
  numero("DESCONTOS", ValorDecimal(Descontos));
  // A CT-e is a service whatever its category: the note's closing adds its total up from
  // these parts, and a freight bill without them would close worth nothing.
  const bool nfe = TipoDocumentoXML == "NFe";
  numero("TOTAL_PRODUTOS", servico || !nfe ? 0.0 : ValorDecimal(TotalProdutos));
  numero("VALOR_SERVICO", !nfe      ? ValorDecimal(valorServico)
                          : servico ? ValorDecimal(TotalProdutos)
                                    : 0.0);
  numero("VALOR_IPI", ValorDecimal(ValorIPINota));
  numero("FRETE", ValorDecimal(ValorFrete));
  numero("PESO_BRUTO", ValorDecimal(PesoBruto));
  numero("PESO_LIQUIDO", ValorDecimal(PesoLiquido));
  numero("SUBSTITUICAO_ICMS", ValorDecimal(SubstituicaoICMS));
  texto("ESPECIE_VOLUMES", EspVol);
  numero("SENHA", static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_SENHA_NOTA")));
  numero("SEQUENCIAL_CATEGORIA_ENTRADA", Num(SeqCategoriaEntrada()));
  texto("USUARIO", UsuarioAtual());
  const std::string modFrete = !cte ? ModalidadeFreteDocumento() : std::string();
  texto("TIPO_FRETE", importacaoxml::TipoFreteNota(cte, modFrete));
  texto("UF", UF);
  texto("PLACA_VEICULO", PlacaTransporte);
  texto("UF_PLACA", UFTransportadora);
  texto("CHAVE_ACESSO_NFE", importacaoxml::ChaveSemPrefixo(ChaveAcessoNFe));

  data::TQuery modelo(&Database1());
  modelo.SetSQLText(
      "SELECT ID_MODELO_DOCUMENTO_EFD, CODIGO FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
      " WHERE CODIGO = :CODIGO");
  modelo.ParamByName("CODIGO")->SetAsString(Especie);
  modelo.Open();
  numero("ID_MODELO_DOCUMENTO_EFD",
         modelo.Eof() ? rtl::Variant() : modelo.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
  // Electricity, gas and water bills carry the company's connection and voltage group.
  const std::string codigoModelo = modelo.Eof() ? "" : Txt(modelo.FieldByName("CODIGO")->Value());
  const bool conta = codigoModelo == "06" || codigoModelo == "28" || codigoModelo == "29";
  const bool parametros =
      conta && Q_ParametrosMateriais->Active() && !Q_ParametrosMateriais->IsEmpty();
  numero("CODIGO_TIPO_LIGACAO",
         parametros ? Q_ParametrosMateriais->FieldByName("CODIGO_TIPO_LIGACAO")->Value()
                    : rtl::Variant());
  numero("CODIGO_GRUPO_TENSAO",
         parametros ? Q_ParametrosMateriais->FieldByName("CODIGO_GRUPO_TENSAO")->Value()
                    : rtl::Variant());
  numero("ORIGEM_FRETE", CidadeIbge(cMunicipioOrigem));
  numero("DESTINO_FRETE", CidadeIbge(cMunicipioDestino));
  numero("ID_MODALIDADE_TRANSPORTE",
         vIdModalidadeTransporte >= 1 ? rtl::Variant(vIdModalidadeTransporte) : rtl::Variant());
  if (contrato_despesa == 1) {
    numero("ID_CONTRATO", ContratoDigitado());
    q.ParamByName("VENCIMENTO_PARCELA")->SetAsDate(edtDataVencimento->Date());
  } else {
    numero("ID_CONTRATO", rtl::Variant());
    ParametroNulo(q, "VENCIMENTO_PARCELA", data::ftDate);
  }
  q.ExecSQL();
}

// ------------------------------------------------------------------ the booking

void TJanela::B_GravaClick(vcl::TObject*) {
  if (NotaGravada) return;
  // Its commit would take along whatever another window left pending.
  ExigeSessaoSemPendencias("importar a nota");
  if (!ConfereAntesDaGravacao()) return;
  data::TDatabase& db = Database1();
  db.StartTransaction();
  try {
    EtapaGravacao = "conferência";
    ConfereDentroDaGravacao();
    EtapaGravacao = "cabeçalho";
    GravaCabecalhoNota();
    verificaOrdemCompraDireta();
    EtapaGravacao = "ordens de compra de animais";
    gravaOrdensCompraAnimais();
    EtapaGravacao = "boletins de ocorrência";
    gravaBoletinsOcorrencia();
    EtapaGravacao = "materiais do fornecedor";
    gravaMateriaisFornecedor();
    EtapaGravacao = "agrupamento dos itens";
    agrupaItens();
    EtapaGravacao = "conversões e DE-PARA";
    gravaConversoesDePara();
    EtapaGravacao = "itens";
    gravaItensNota();
    EtapaGravacao = "distribuição financeira";
    gravaDistribuicaoCusto();
    EtapaGravacao = "ordens de compra";
    gravaOrdensCompraMemo();
    EtapaGravacao = "títulos a pagar";
    gravaTitulosPagar();
    EtapaGravacao = "XML";
    gravaArquivoXML(SequencialNotaEntrada);
    EtapaGravacao = "documentos relacionados";
    concluiGravacao();
    if (NotaGravada) B_Grava->SetEnabled(false);
    aposGravacao();
  } catch (const std::exception& e) {
    if (db.InTransaction()) db.Rollback();
    // The silent stop follows a message the clerk has already seen.
    const std::string motivo = dynamic_cast<const rtl::EAbort*>(&e)
                                   ? std::string("Operação interrompida.")
                                   : std::string(e.what());
    if (NotaGravada) {
      B_Grava->SetEnabled(false);
      throw rtl::Exception("Erro ao importar nota " + NumeroNota +
                           " - A nota já está gravada (sequencial " +
                           rtl::FormatFloat("0", SequencialNotaEntrada) + "), mas a etapa \"" +
                           EtapaGravacao + "\" falhou: " + motivo);
    }
    throw rtl::Exception("Erro ao importar nota " + NumeroNota + " - " + motivo);
  }
}
