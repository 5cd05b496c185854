#include "billing/run/U_Nota_Faturada_Detalhe_Impressao.h"

#include <set>

#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/NotaFaturada.h"
#include "finance/slips/CobreBemX.h"
#include "finance/slips/ConteudoBoleto.h"
#include "finance/slips/SqlBoleto.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using campo::Inteiro;
using campo::Numero;
using campo::Texto;

TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace {

using controles::Numero;
using controles::Rotulo;

// The load's invoices with open titles collected through a bank. A title joins its order's
// invoice when its relationship names no invoice or that one. Distributed loads take the
// client of the invoice, not of the title, and show the order's category.
std::string SqlNota(bool zavarudi) {
  const char* cliente = zavarudi ? "NF.CODIGO_CLIENTE" : "TR.CODIGO_CLIENTE";
  const char* cobranca = "CLI.ENDERECO_COBRANCA IS NOT NULL";
  return std::string(
             "SELECT DISTINCT TR.CODIGO_BANCO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,\n") +
         "  NF.VALOR_TOTAL, NF.DATA_EMISSAO, CLI.CGC, CLI.INSCRICAO_ESTADUAL, CLI.RAZAO_SOCIAL,\n" +
         "  CASE WHEN " + cobranca +
         " THEN CLI.ENDERECO_COBRANCA ELSE CLI.ENDERECO END ENDERECO,\n"
         "  CASE WHEN " +
         cobranca + " THEN CLI.NUMERO_COBRANCA ELSE CLI.NUMERO END NUMERO,\n" + "  CASE WHEN " +
         cobranca +
         " THEN CLI.CEP_COBRANCA ELSE CLI.CEP END CEP, CID.DESCRICAO, CID.UF,\n"
         "  TR.SITUACAO, DECODE(TR.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO_TITULO,\n"
         "  DECODE(CLI.UTILIZA_MORA_DIARIA, 1, CLI.PERCENTUAL_MORA_DIARIA,"
         " E.PERCENTUAL_MORA_DIARIA) / 100 MORA,\n"
         "  (SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P2, ZELTA_FIN.REPRESENTANTE R"
         " WHERE P2.SEQUENCIAL_ROMANEIO = NF.SEQUENCIAL_ROMANEIO"
         " AND R.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE AND R.ID_TIPO_COMISSAO = 3)"
         " ZAVARUDI,\n"
         "  ROM.DISTRIBUIR" +
         (zavarudi ? ", PED.SEQUENCIAL_CATEGORIA_PEDIDO" : "") +
         "\n FROM ZELTA_MAT.NOTA_SAIDA NF\n"
         " JOIN ZELTA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
         " JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER REL"
         " ON REL.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
         " JOIN ZELTA_FIN.TITULO_RECEBER TR"
         " ON TR.SEQUENCIAL_TITULO_RECEBER = REL.SEQUENCIAL_TITULO_RECEBER\n"
         " JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = PED.ID_ESPECIE_COBRANCA"
         " AND E.TIPO = 'CO'\n"
         " JOIN ZELTA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = " +
         cliente +
         "\n"
         " LEFT JOIN ZELTA_FIN.CEP CEPC ON CEPC.CEP = CASE WHEN " +
         cobranca +
         " THEN CLI.CEP_COBRANCA ELSE CLI.CEP END\n"
         " LEFT JOIN ZELTA_FIN.CIDADE CID ON CID.ID_CIDADE = CEPC.CODIGO_CIDADE\n"
         " LEFT JOIN ZELTA_VEN.ROMANEIO ROM ON ROM.SEQUENCIAL_ROMANEIO = NF.SEQUENCIAL_ROMANEIO\n"
         " WHERE NF.SEQUENCIAL_ROMANEIO = :romaneio AND TR.DATA_BAIXA IS NULL\n"
         "   AND (REL.SEQUENCIAL_NOTA_SAIDA IS NULL"
         " OR REL.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA)\n"
         " ORDER BY NF.NOTA_SAIDA";
}

// The open titles of the invoices for the text printer's slip printouts; the invoice filter
// and the order are appended at print time. The title's value follows its index on the base
// date.
const char* const kSqlImpressaoBoleto =
    "select :numero_primeiro_boleto numero_primeiro_boleto,\n"
    "  titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao,\n"
    "  titulo_receber.numero_titulo, titulo_receber.numero_titulo_banco,\n"
    "  decode(e.impressao_vencimento_fat, 'O', titulo_receber.data_vencimento_original,"
    " titulo_receber.data_vencimento) data_vencimento,\n"
    "  titulo_receber.valor * decode(nvl(titulo_receber.codigo_indice, 1), 1, 1,"
    " zelta_fin.valor_indice(titulo_receber.codigo_indice, :data_base)) valor,\n"
    "  round(titulo_receber.valor * decode(nvl(titulo_receber.codigo_indice, 1), 1, 1,"
    " zelta_fin.valor_indice(titulo_receber.codigo_indice, :data_base))"
    " * nvl(titulo_receber.desconto, 0) / 100, 2) valor_desconto,\n"
    "  titulo_receber.data_desconto, titulo_receber.mora_diaria, titulo_receber.codigo_empresa,\n"
    "  emp.cnpj, emp.razao_social nome_empresa, cli.razao_social,\n"
    "  zelta.formata_cnpj(cli.cgc) cnpj_cliente,\n"
    "  nvl(cli.endereco_cobranca, cli.endereco) || ' ' ||"
    " decode(cli.endereco_cobranca, null, cli.numero, cli.numero_cobranca) || ' - ' ||"
    " decode(cli.endereco_cobranca, null, cli.bairro, cli.bairro_cobranca)"
    " endereco_bairro_cliente,\n"
    "  'CEP: ' || decode(cli.endereco_cobranca, null, cli.cep, cli.cep_cobranca) || ' - ' ||"
    " cid.descricao cep_cidade_cliente,\n"
    "  decode(cli.endereco_cobranca, null, cli.endereco, cli.endereco_cobranca) endereco,\n"
    "  decode(cli.endereco_cobranca, null, cli.bairro, cli.bairro_cobranca) bairro,\n"
    "  decode(cli.endereco_cobranca, null, cli.cep, cli.cep_cobranca) cep,\n"
    "  cli.razao_social || ', ' || zelta.formata_cnpj(cli.cgc) nome_cgc_cliente,\n"
    "  cli.codigo_cliente || '/' || titulo_receber.codigo_representante"
    " codigo_cliente_representante,\n"
    "  cid.uf, titulo_receber.codigo_representante, titulo_receber.codigo_cliente,\n"
    "  cid.descricao cidade, e.valor_minimo valor_minimo_boleto, e.taxa_adicional,\n"
    "  ' ' instrucao, ' ' observacao_especie,\n"
    "  decode(cli.utiliza_mora_diaria, 1, cli.percentual_mora_diaria,"
    " e.percentual_mora_diaria) / 100 mora\n"
    " from zelta_fin.titulo_receber titulo_receber\n"
    " join zelta_fin.especie_cobranca e on e.id_especie_cobranca ="
    " titulo_receber.id_especie_cobranca and e.tipo = 'CO'\n"
    " join zelta_fin.cliente cli on cli.codigo_cliente = titulo_receber.codigo_cliente\n"
    " join zelta_fis.empresa emp on emp.codigo_empresa = titulo_receber.codigo_empresa\n"
    " join zelta_fin.relacionamento_titulo_receber r"
    " on r.sequencial_titulo_receber = titulo_receber.sequencial_titulo_receber\n"
    " join zelta_mat.nota_saida nota_saida"
    " on nota_saida.sequencial_nota_saida = r.sequencial_nota_saida\n"
    " left join zelta_fin.cep cepc on cepc.cep ="
    " decode(cli.endereco_cobranca, null, cli.cep, cli.cep_cobranca)\n"
    " left join zelta_fin.cidade cid on cid.id_cidade = cepc.codigo_cidade\n"
    " where titulo_receber.data_baixa is null\n"
    "   and titulo_receber.codigo_banco = decode(:banco, 0, titulo_receber.codigo_banco,"
    " :banco)\n";

// A price table of the load's orders (nota "F"), or of the invoice's order, follows an index.
const char* const kSqlIndice =
    "SELECT 1 FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
    " WHERE NVL(T.CODIGO_INDICE, 1) <> 1\n"
    "   AND ((:nota = 'F' AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)\n"
    "     OR (:nota <> 'F' AND P.SEQUENCIAL_PEDIDO IN (SELECT N.SEQUENCIAL_PEDIDO"
    " FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)))";

[[noreturn]] void Para(const std::string& texto, TMsgDlgType tipo = mtError) {
  MessageDlg(texto, tipo, {mbOK});
  rtl::Abort();
}

}  // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TComponent* AOwner)
    : TFilter(AOwner) {
  SetName("F_Nota_Faturada_Detalhe_Impressao");
  SetCaption("Detalhe Nota Faturada");
  SetClientWidth(760);
  SetClientHeight(470);
  SetPosition(poScreenCenter);
  F_Nota_Faturada_Detalhe_Impressao = this;
  RegistraCobreBemX();
  for (TSpeedButton* b : {B_OK, B_Cancela}) {
    b->SetVisible(false);
    b->SetEnabled(false);
  }
  b_Sair = NovoBotaoFerramenta(this, ToolBar1, "b_Sair", "&Sair", "Fecha a janela");
  b_imprime = NovoBotaoFerramenta(this, ToolBar1, "b_imprime", "&Imprimir",
                                  "Imprime os boletos nos formulários da impressora matricial");
  B_ImpressaoLaser = NovoBotaoFerramenta(this, ToolBar1, "B_ImpressaoLaser", "Impressão a &Laser",
                                         "Imprime os boletos a laser");
  B_ImpressaoLaser->SetWidth(120);
  B_ImpressaoLaser->SetVisible(false);

  auto consulta = [this](const std::string& nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    if (!sql.empty()) q->SetSQLText(sql);
    return q;
  };
  Q_Nota = consulta("Q_Nota", SqlNota(false));
  Q_NotaZavarudi = consulta("Q_NotaZavarudi", SqlNota(true));
  Q_Indice = consulta("Q_Indice", kSqlIndice);
  Q_Impressao_Boleto = consulta("Q_Impressao_Boleto", kSqlImpressaoBoleto);
  Q_Impressao_Boleto_Laser = consulta("Q_Impressao_Boleto_Laser", SqlBoletoLaserNotas());
  Q_Parametros = consulta("Q_Parametros", SqlParametrosBoleto());
  Q_ParametrosFinanceiro = consulta("Q_ParametrosFinanceiro", SqlParametrosFinanceiroBoleto());
  Q_DadosCedente = consulta("Q_DadosCedente", SqlDadosCedente());
  Q_AgenciaBoleto = consulta("Q_AgenciaBoleto", SqlAgenciaBoleto());
  Q_Observacao_Banco =
      consulta("Q_Observacao_Banco",
               "SELECT NVL((SELECT C.OBSERVACAO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE C"
               " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
               " AND ZELTA.RETIRA_ESPACOS_ENTER(C.OBSERVACAO_BOLETO) IS NOT NULL),"
               " (SELECT B.OBSERVACAO_BOLETO FROM ZELTA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO))"
               " OBSERVACAO_BOLETO FROM DUAL");
  Q_SequenciaBoleto =
      consulta("Q_SequenciaBoleto",
               "SELECT MAX(SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_TITULO_RECEBER"
               " FROM ZELTA_FIN.TITULO_RECEBER WHERE LENGTH(NUMERO_TITULO_BANCO) = 11");
  DS_Nota = Own<data::TDataSource>(this, "DS_Nota", "TDataSource");
  DS_Nota->SetDataSet(Q_Nota);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 52, 744, 262);
  DBGrid1->SetDataSource(DS_Nota);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  DBGrid1->AddColumn("CODIGO_BANCO", "Banco", 50);
  DBGrid1->AddColumn("NOTA_SAIDA", "Nota Fiscal", 80);
  DBGrid1->AddColumn("DATA_EMISSAO", "Data Emissão", 90);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 100);
  DBGrid1->AddColumn("CGC", "CNPJ", 120);
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Razão Social", 190);
  DBGrid1->AddColumn("SITUACAO_TITULO", "Situação Título", 100);
  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(this);
  CheckBox1->SetCaption("Selecionar Todos");
  CheckBox1->SetBounds(8, 320, 160, 20);

  Label1 = Rotulo(this, this, "Label1", "Banco", 8, 352, 60);
  CurrencyEdit1 = Numero(this, this, "CurrencyEdit1", 70, 348, 120);
  b_banco = new TSpeedButton(this);
  b_banco->SetName("b_banco");
  b_banco->SetParent(this);
  b_banco->SetBounds(194, 347, 24, 24);
  b_banco->SetGlyph(TStockGlyph::Find);
  b_banco->SetHint("Pesquisa Bancos");
  b_banco->SetShowHint(true);
  Label5 = Rotulo(this, this, "Label5", "<Todos>", 226, 352, 300);
  Label2 = Rotulo(this, this, "Label2", "Nro. 1º Boleto", 8, 386, 160);
  boleto_1 = Numero(this, this, "boleto_1", 170, 382, 120, true);
  Label3 = Rotulo(this, this, "Label3", "Confirme Nro. 1º Boleto", 8, 418, 160);
  boleto_2 = Numero(this, this, "boleto_2", 170, 414, 120, true);
  Label4 = Rotulo(this, this, "Label4", "Data Base", 330, 386, 80);
  AdrockDateTimeEdit1 = new TDateTimePicker(this);
  AdrockDateTimeEdit1->SetName("AdrockDateTimeEdit1");
  AdrockDateTimeEdit1->SetParent(this);
  AdrockDateTimeEdit1->SetBounds(412, 382, 120, 22);
  AdrockDateTimeEdit1->SetFormat("dd/MM/yyyy");
  AdrockDateTimeEdit1->SetDate(rtl::DateOf(rtl::Now()));
  AdrockDateTimeEdit1->SetEnabled(false);

  // The text printer as designed: pre-printed forms of 24 lines of 82 columns at 12 cpi.
  RDprint.TamanhoQteLinhas = 24;
  RDprint.TamanhoQteColunas = 82;
  RDprint.TamanhoQteLPP = print::Seis;
  RDprint.FonteTamanhoPadrao = print::S12cpp;
  RDprint.UsaGerenciadorImpr = true;
  RDprint.OpcoesPreview.Preview = false;
  RDprint.PortaComunicacao = "LPT1";
  RDprint.Copias = 1;
  RDprint.TransliteraAcentos = true;
  bltBoleto = std::make_unique<TBltTitulo>();

  sql_impressao_boleto = Q_Impressao_Boleto->SQL().Text();
  sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
  sql_boleto_avulso = SqlBoletoAvulso();

  Q_Nota->AfterOpen = [this](data::TDataSet& d) { Q_NotaAfterOpen(d); };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_bancoClick(b_banco);
  };
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
  B_ImpressaoLaser->OnClick = [this](TObject* s) { B_ImpressaoLaserClick(s); };
  b_Sair->OnClick = [this](TObject* s) { b_SairClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao() {
  if (F_Nota_Faturada_Detalhe_Impressao == this) F_Nota_Faturada_Detalhe_Impressao = nullptr;
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject*) {
  {
    data::TQuery c(&Database1());
    c.SetSQLText("SELECT calculo_faturamento FROM ZELTA.config_ZELTA");
    c.Open();
    Metodo_Faturamento = c.Eof() ? std::string() : Texto(c, "CALCULO_FATURAMENTO");
  }
  auto configuracao = [](const char* nome) {
    const rtl::Variant v = LeConfiguracao(nome);
    return v.IsNull() ? std::string() : v.AsString();
  };
  Calculo_Mora = configuracao("calculo_mora");
  Calculo_Multa = configuracao("calculo_multa");
  const rtl::Variant atual = EmpresaAtual();
  const std::int64_t empresa =
      Empresa != 0 ? static_cast<std::int64_t>(Empresa) : (atual.IsNull() ? 0 : atual.AsInteger());
  const rtl::Variant laser = BuscaValor("ZELTA_FIN.PARAMETROS", "IMPRIME_BOLETO_LASER",
                                        "CODIGO_EMPRESA", rtl::Variant(empresa));
  const long long imprimeLaser = laser.IsNull() ? 0 : laser.AsInteger();
  B_ImpressaoLaser->SetVisible(imprimeLaser == 1);
  b_imprime->SetEnabled(imprimeLaser != 1);
  RamoAtividade = RamoAtividadeEmpresa(empresa);

  CheckBox1Click(CheckBox1);
  if (Q_Nota->Active() && !Q_Nota->IsEmpty()) {
    Q_Nota->First();
    CurrencyEdit1->SetValue(Numero(*Q_Nota, "CODIGO_BANCO"));
  }
  CurrencyEdit1Exit(CurrencyEdit1);

  if (imprimeLaser != 0) {
    for (TNumEdit* e : {boleto_1, boleto_2}) {
      e->SetEnabled(false);
      e->SetColor(clMenu);
      e->SetValue(0);
    }
  } else {
    Q_SequenciaBoleto->Close();
    Q_SequenciaBoleto->Open();
    const rtl::Variant titulo =
        Q_SequenciaBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    if (!titulo.IsNull()) {
      const rtl::Variant numero = BuscaValor("ZELTA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO",
                                             "SEQUENCIAL_TITULO_RECEBER", titulo);
      const double proximo = rtl::StrToFloatDef(numero.IsNull() ? "" : numero.AsString(), 0) + 1;
      for (TNumEdit* e : {boleto_1, boleto_2}) {
        e->SetValue(proximo);
        e->SetEnabled(true);
        e->SetColor(clWindow);
      }
    }
  }
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen(data::TDataSet& DataSet) {
  if (data::TField* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("###,###,##0.00");
  // A reopened list shows the titles as they are now: nothing stays marked.
  DBGrid1->SelectedRows().Clear();
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TObject*) {
  if (!Q_Nota->Active() || Q_Nota->IsEmpty()) return;
  const data::TBookmark atual = Q_Nota->GetBookmark();
  for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next())
    DBGrid1->SelectedRows().SetCurrentRowSelected(true);
  Q_Nota->GotoBookmark(atual);
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TObject*) {
  const auto codigo = static_cast<std::int64_t>(CurrencyEdit1->Value());
  if (codigo == 0) {
    Label5->SetCaption("<Todos>");
    return;
  }
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", rtl::Variant(codigo));
  Label5->SetCaption(nome.IsNull() ? "" : nome.AsString());
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(TObject*) {
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM ZELTA_FIN.BANCO\n"
      " WHERE NOME LIKE :wordsearch");
  p->ResultField = 1;
  p->WordSearch = true;
  rtl::Variant v;
  try {
    v = p->Open();
  } catch (...) {
    p->Free();
    throw;
  }
  p->Free();
  if (v.IsNull()) return;
  CurrencyEdit1->SetValue(v.AsFloat());
  CurrencyEdit1Exit(CurrencyEdit1);
}

bool TF_Nota_Faturada_Detalhe_Impressao::ColetaNotas() {
  clausula_in.clear();
  LimpaClausulaIn(0);
  if (!Q_Nota->Active()) return false;
  std::set<std::int64_t> vistas;
  const data::TBookmark atual = Q_Nota->GetBookmark();
  for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
    if (!DBGrid1->SelectedRows().CurrentRowSelected()) continue;
    const std::int64_t nota = Inteiro(*Q_Nota, "SEQUENCIAL_NOTA_SAIDA");
    // An invoice with titles of two banks or situations is listed twice but chosen once.
    if (!vistas.insert(nota).second) continue;
    InsereClausulaIn(0, rtl::Variant(static_cast<long long>(nota)));
    if (!RamoFrigOuSoap(RamoAtividade))
      clausula_in += (clausula_in.empty() ? "" : ",") + std::to_string(nota);
  }
  if (atual.Valid()) Q_Nota->GotoBookmark(atual);
  return !vistas.empty();
}

void TF_Nota_Faturada_Detalhe_Impressao::ReabreLista() {
  Q_Nota->Close();
  Q_Nota->Open();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(TObject*) {
  clausula_in.clear();
  LimpaClausulaIn(0);
  if (boleto_1->Value() == 0) Para("Digite o número do primeiro boleto!");
  if (boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    boleto_1->Clear();
    boleto_2->Clear();
    if (boleto_1->CanFocus()) boleto_1->SetFocus();
    rtl::Abort();
  }
  if (RamoFrigOuSoap(RamoAtividade) &&
      rtl::FormatFloat("00000000000", static_cast<double>(boleto_1->Value())).size() != 11)
    Para("Número de Boleto inválido!");
  if (!ColetaNotas()) {
    Application->MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    rtl::Abort();
  }
  // The printout is the chosen bank's; with every bank chosen the titles must all be of one.
  banco = static_cast<double>(CurrencyEdit1->Value());
  if (banco == 0) {
    std::set<long long> bancos;
    const data::TBookmark atual = Q_Nota->GetBookmark();
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next())
      if (DBGrid1->SelectedRows().CurrentRowSelected())
        bancos.insert(Inteiro(*Q_Nota, "CODIGO_BANCO"));
    if (atual.Valid()) Q_Nota->GotoBookmark(atual);
    if (bancos.size() > 1)
      Para(
          "As notas selecionadas têm boletos de mais de um banco. Informe o banco para imprimir "
          "os boletos no formulário dele.",
          mtWarning);
    banco = static_cast<double>(*bancos.begin());
  }

  data::TQuery& q = *Q_Impressao_Boleto;
  q.Close();
  q.SetSQLText(sql_impressao_boleto +
               "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM ZELTA.CLAUSULA_IN"
               " WHERE CHAVE = 0) \n order by titulo_receber.numero_titulo ");
  q.ParamByName("numero_primeiro_boleto")->SetAsFloat(static_cast<double>(boleto_1->Value()));
  q.ParamByName("banco")->SetAsFloat(static_cast<double>(CurrencyEdit1->Value()));
  q.ParamByName("data_base")->SetAsDateTime(AdrockDateTimeEdit1->Date());

  const rtl::Variant procedimento = BuscaValor("ZELTA_FIN.BANCO", "PROCEDURE_IMPRIME_BOLETO",
                                               "CODIGO_BANCO", rtl::Variant(banco));
  data::TQuery* consulta = Q_Impressao_Boleto;
  print::TRDprint* impressora = &RDprint;
  ExecutaImpressao<data::TQuery*&, print::TRDprint*&>(
      TOrigemImpressao::BoletoBanco, procedimento.IsNull() ? "" : procedimento.AsString(), consulta,
      impressora);
  ReabreLista();
}

std::string TF_Nota_Faturada_Detalhe_Impressao::GeraNossoNumero() {
  data::TDatabase& db = Database1();
  const rtl::Variant titulo =
      Q_Impressao_Boleto_Laser->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  // The number is committed before its slip is printed. Inside a transaction of the caller it
  // stays part of that one: committing another's work here would leave it half done.
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    data::TQuery bloco(&db);
    bloco.SetSQLText(
        "begin\n  ZELTA_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);\n"
        "end;");
    bloco.ParamByName("p_sequencial_titulo_receber")->SetValue(titulo);
    bloco.ExecSQL();
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  const rtl::Variant numero = BuscaValor("ZELTA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO",
                                         "SEQUENCIAL_TITULO_RECEBER", titulo);
  return numero.IsNull() ? std::string() : numero.AsString();
}

namespace {

TFonteBoleto Fonte(TF_Nota_Faturada_Detalhe_Impressao& d) {
  TFonteBoleto f;
  f.Titulo = d.Q_Impressao_Boleto_Laser;
  f.Agencia = d.Q_AgenciaBoleto;
  f.Cedente = d.Q_DadosCedente;
  f.Parametros = d.Q_Parametros;
  f.ParametrosFinanceiro = d.Q_ParametrosFinanceiro;
  f.ObservacaoBanco = d.Q_Observacao_Banco;
  f.CodigoBanco = rtl::Variant(d.Codigo_Banco);
  f.BancoCorrespondente = d.Banco_Correspondente;
  f.SequencialConta = d.sequencial_conta;
  f.NossoNumero = d.NumeroBoletoTitulo;
  f.MetodoFaturamento = d.Metodo_Faturamento;
  f.CalculoMora = d.Calculo_Mora;
  f.CalculoMulta = d.Calculo_Multa;
  return f;
}

}  // namespace

void TF_Nota_Faturada_Detalhe_Impressao::PreencheBoleto() {
  const TFonteBoleto fonte = Fonte(*this);
  TConteudoBoleto c(fonte, kRegrasImpressaoLaser);
  // What one title writes must not stay for the next: every title starts from the design.
  bltBoleto = std::make_unique<TBltTitulo>();
  c.PreencheTitulo(*bltBoleto, 0);
  c.Instrucoes(*bltBoleto, 0);
}

void TF_Nota_Faturada_Detalhe_Impressao::ImprimeBoletoCobreBemX() {
  const TFonteBoleto fonte = Fonte(*this);
  TConteudoBoleto c(fonte, kRegrasImpressaoLaser);
  try {
    c.ImprimeCobreBemX([](const std::string& texto) { Para(texto); });
  } catch (...) {
    CaminhoExe = c.CaminhoExe;
    CobreBemX = c.CobreBemX;
    throw;
  }
  CaminhoExe = c.CaminhoExe;
  CobreBemX = c.CobreBemX;
}

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(TObject*) {
  if (CurrencyEdit1->Value() == 0) {
    ShowMessage("Não é possível imprimir os boletos para o banco 000!!!");
    rtl::Abort();
  }
  if (!ColetaNotas()) {
    Application->MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    rtl::Abort();
  }
  data::TQuery& q = *Q_Impressao_Boleto_Laser;
  q.Close();
  q.SetSQLText(sql_boleto_laser);
  AtivaTrechoSQL(q, {"CRITERIO-00"}, false);
  AtivaTrechoSQL(q, {"CRITERIO-01"}, true);
  q.SQL().Add(
      " WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)"
      " AND t.codigo_banco = DECODE(:BANCO, 0, t.codigo_banco, :BANCO) ");
  q.SQL().Add(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ");
  q.ParamByName("BANCO")->SetAsFloat(static_cast<double>(CurrencyEdit1->Value()));
  q.ParamByName("DATA_BASE")->SetAsDateTime(AdrockDateTimeEdit1->Date());
  q.ParamByName("OPCAO_VALOR")->SetAsInteger(0);
  q.Open();
  if (q.Eof()) Para("Não há boletos a serem impressos para este banco!");
  if (q.FieldByName("CONTA_CORRENTE_DEFAULT")->IsNull())
    Para("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
      ->SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
  Q_ParametrosFinanceiro->Open();

  if (PermiteBoletosNota(Inteiro(q, "SEQUENCIAL_NOTA_SAIDA"))) {
    for (; !q.Eof(); q.Next()) {
      Codigo_Banco = Numero(q, "CODIGO_BANCO");
      Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
      Q_AgenciaBoleto->Close();
      Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
          ->SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
      Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
          ->SetValue(q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value());
      Q_AgenciaBoleto->Open();
      // The delivery receipt follows the title's own company.
      Q_ParametrosFinanceiro->Close();
      Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
          ->SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
      Q_ParametrosFinanceiro->Open();
      Q_Parametros->Close();
      Q_Parametros->ParamByName("codigo_empresa")
          ->SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
      Q_Parametros->Open();
      Q_DadosCedente->Close();
      Q_DadosCedente->ParamByName("EMPRESA")->SetValue(q.FieldByName("EMPRESA_LOCAL")->Value());
      Q_DadosCedente->Open();
      if (!Banco_Correspondente.IsNull()) {
        banco_NN = Banco_Correspondente;
        sequencial_conta = q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
      } else {
        banco_NN = rtl::Variant(Codigo_Banco);
        sequencial_conta = q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value();
      }
      // The range is checked before the title takes a number: past its end nothing more is
      // numbered (the check has told the clerk). A title numbered before keeps its number.
      if (rtl::Trim(Texto(q, "NUMERO_TITULO_BANCO")).empty() &&
          AcabouFaixaNN(banco_NN, sequencial_conta))
        rtl::Abort();
      NumeroBoletoTitulo = GeraNossoNumero();
      if (Inteiro(q, "UTILIZA_COBREBEMX") == 1) {
        if (static_cast<long long>(Codigo_Banco) == 104 && !NumeroBoletoTitulo.empty())
          NumeroBoletoTitulo.erase(0, 1);
        ImprimeBoletoCobreBemX();
      } else {
        PreencheBoleto();
        bltBoleto->Imprimir();
      }
    }
  }
  ReabreLista();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(TObject*) {
  Close();
}
