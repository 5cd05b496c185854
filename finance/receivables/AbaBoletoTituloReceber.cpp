#include "finance/receivables/AbaBoletoTituloReceber.h"

#include <filesystem>
#include <fstream>

#include "finance/receivables/AbasHistoricoTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/services/U_Notify.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kJaRecebido =
    "Operação não permitida porque o título já possui histórico de recebimento. Por favor "
    "utilize a opção Complementar!";
constexpr const char* kValorModificado =
    "Operação não permitida porque o valor original do título já foi modificado. Por favor "
    "utilize a opção Substituir ou Complementar!";
constexpr const char* kSemBoletoComplemento =
    "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";

std::string Texto(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}
double Numero(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

data::TQuery* Consulta(TComponent* dono, const char* nome, const std::string& sql) {
  auto* q = vcl::Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetSQLText(sql);
  return q;
}

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* legenda, int x) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(legenda);
  b->SetBounds(x, 8, 104, 26);
  return b;
}

std::string TextoVariant(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

TAbaBoletoTituloReceber::TAbaBoletoTituloReceber(TF_Titulo_Receber_Novo_Detalhe& janela)
    : j_(janela) {
  TForm* f = &j_;
  TTabSheet* t = j_.TabBoleto;
  qryTituloReceberBoleto = Consulta(
      f, "qryTituloReceberBoleto",
      "SELECT TRB.ID_TITULO_RECEBER_BOLETO, TRB.SEQUENCIAL_TITULO_RECEBER, TRB.BOLETO_IMPRESSO,"
      " TRB.NOME_ARQUIVO, TRB.USUARIO_CRIACAO, TRB.DATA_CRIACAO, TRB.ORIGEM, TRB.VALOR_BOLETO,"
      " TRB.JUSTIFICATIVA,"
      " CASE WHEN TRB.ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM"
      " FROM ZELTA_FIN.TITULO_RECEBER_BOLETO TRB"
      " WHERE TRB.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
      " ORDER BY TRB.DATA_CRIACAO DESC, TRB.ID_TITULO_RECEBER_BOLETO DESC");
  qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetDataType(data::ftFloat);
  updTituloReceberBoleto = vcl::Own<data::TUpdateSQL>(f, "updTituloReceberBoleto", "TUpdateSQL");
  updTituloReceberBoleto->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
       " WHERE ID_TITULO_RECEBER_BOLETO = :OLD_ID_TITULO_RECEBER_BOLETO"});
  qryTituloReceberBoleto->SetCachedUpdates(true);
  qryTituloReceberBoleto->SetUpdateObject(updTituloReceberBoleto);
  dsTituloReceberBoleto = vcl::Own<data::TDataSource>(f, "dsTituloReceberBoleto", "TDataSource");
  dsTituloReceberBoleto->SetDataSet(qryTituloReceberBoleto);
  Q_InstrucaoValor = Consulta(
      f, "Q_InstrucaoValor",
      "SELECT IT.CODIGO_INSTRUCAO_COBRANCA FROM ZELTA_FIN.INSTRUCAO_TITULO IT,"
      " ZELTA_FIN.INSTRUCAO_COBRANCA IC"
      " WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
      " AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
      " AND IC.CAMPO_MODIFICACAO = 'V' AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1"
      " AND EXISTS (SELECT 1 FROM ZELTA_FIN.TITULO_RECEBER_BOLETO B"
      " WHERE B.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER)");
  Q_VerficaConversao = Consulta(
      f, "Q_VerficaConversao",
      "SELECT I.SEQUENCIAL_CONVERSAO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I"
      " WHERE I.SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER AND I.ORIGEM = 'B'");
  Q_RetiradaBanco = Consulta(
      f, "Q_RetiradaBanco",
      "SELECT ZELTA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:SEQUENCIAL_TITULO_RECEBER)"
      " RETIRADA FROM DUAL");
  for (data::TQuery* q : {Q_InstrucaoValor, Q_VerficaConversao, Q_RetiradaBanco})
    q->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetDataType(data::ftFloat);

  btnVisualizaBoleto = Botao(f, t, "btnVisualizaBoleto", "Visualiza", 8);
  btnEnvia = Botao(f, t, "btnEnvia", "Envia", 116);
  btnNovoBoleto = Botao(f, t, "btnNovoBoleto", "Atualizar", 224);
  btnComplementar = Botao(f, t, "btnComplementar", "Complementar", 332);
  btnSubstituirBoleto = Botao(f, t, "btnSubstituirBoleto", "Substituir", 440);
  grdBoletos = new TDBGrid(f);
  grdBoletos->SetName("grdBoletos");
  grdBoletos->SetParent(t);
  grdBoletos->SetDataSource(dsTituloReceberBoleto);
  grdBoletos->SetReadOnly(true);
  grdBoletos->SetBounds(8, 42, 860, 220);
  grdBoletos->AddColumn("DESCRICAO_ORIGEM", "Origem", 100);
  grdBoletos->AddColumn("DATA_CRIACAO", "Criação", 140);
  grdBoletos->AddColumn("USUARIO_CRIACAO", "Usuário", 120);
  grdBoletos->AddColumn("VALOR_BOLETO", "Valor Boleto", 100);
  grdBoletos->AddColumn("JUSTIFICATIVA", "Justificativa", 380);
  qryTituloReceberBoleto->AfterOpen = [this](data::TDataSet& d) {
    if (auto* v = d.FindField("VALOR_BOLETO")) v->SetDisplayFormat(",0.00");
    if (auto* c = d.FindField("DATA_CRIACAO")) c->SetDisplayFormat("dd/mm/yyyy hh:nn");
  };
  btnVisualizaBoleto->OnClick = [this](TObject*) { btnVisualizaBoletoClick(); };
  btnEnvia->OnClick = [this](TObject*) { btnEnviaClick(); };
  btnNovoBoleto->OnClick = [this](TObject*) { btnNovoBoletoClick(); };
  btnComplementar->OnClick = [this](TObject*) { btnComplementarClick(); };
  btnSubstituirBoleto->OnClick = [this](TObject*) { btnSubstituirBoletoClick(); };
  if (j_.Historico && j_.Historico->btnVisualizaBoletoSerasa) {
    TButton* b = j_.Historico->btnVisualizaBoletoSerasa;
    b->SetEnabled(true);
    b->SetHint("");
    b->SetShowHint(false);
    b->OnClick = [this](TObject*) { btnVisualizaBoletoSerasaClick(); };
  }
}

TAbaBoletoTituloReceber::~TAbaBoletoTituloReceber() = default;

double TAbaBoletoTituloReceber::Chave() const {
  return Numero(j_.Titulo(), "CHAVE");
}

void TAbaBoletoTituloReceber::ReabreBoletos() {
  qryTituloReceberBoleto->Close();
  qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(Chave());
  qryTituloReceberBoleto->Open();
}

void TAbaBoletoTituloReceber::Exibe() {
  ReabreBoletos();
  HabilitaBotoes();
}

void TAbaBoletoTituloReceber::MudaAba() {
  if (j_.PageControl1->ActivePage() == j_.TabBoleto) HabilitaBotoes();
}

void TAbaBoletoTituloReceber::HabilitaBotoes() {
  const data::TQuery& t = j_.Titulo();
  const bool especie = Numero(t, "ID_ESPECIE_COBRANCA") != 0;
  const rtl::Variant nota = BuscaValor("ZELTA_FIN.TITULO_RECEBER", "SEQUENCIAL_NOTA_SAIDA",
                                       "SEQUENCIAL_TITULO_RECEBER", rtl::Variant(Chave()));
  const rtl::Variant calculo = LeConfiguracao("CALCULO_FATURAMENTO");
  bool habilita = true;
  if (!(especie && nota.IsNull() && !calculo.IsNull() && calculo.AsString() == "METODO_A"))
    habilita = !(Texto(t, "TIPO_COBRANCA") != "CO" && Texto(t, "ORIGEM") != "F");
  for (TSpeedButton* b :
       {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnComplementar, btnSubstituirBoleto})
    b->SetEnabled(habilita);
}

void TAbaBoletoTituloReceber::VerificaSituacaoNota(double titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
      " ZELTA_MAT.NOTA_SAIDA NS, ZELTA_NFE.NOTA_FISCAL NF"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = :T AND NS.SEQUENCIAL_NOTA_SAIDA ="
      " R.SEQUENCIAL_NOTA_SAIDA AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL");
  q.ParamByName("T")->SetAsFloat(titulo);
  q.Open();
  if (q.Eof() || Texto(q, "SITUACAO") == "A") return;
  const std::string texto = "Só é possível visualizar o boleto se a Nota Fiscal " +
                            Texto(q, "NUMERO_DOCUMENTO") + " estiver Autorizada!";
  if (j_.ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(texto);
  MessageDlg(texto + " Por favor, verifique!", mtError, {mbOK});
  rtl::Abort();
}

bool TAbaBoletoTituloReceber::PerguntaGerar() {
  if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, mbYesNo) == mrYes)
    btnNovoBoleto->Click();
  return false;
}

void TAbaBoletoTituloReceber::btnVisualizaBoletoClick() {
  j_.ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!btnVisualizaBoleto->Enabled()) return;
  if (qryTituloReceberBoleto->IsEmpty()) {
    PerguntaGerar();
    return;
  }
  VerificaSituacaoNota(Chave());
  auto* janela = vcl::Create<TF_eDocImpressaoBoleto>(&j_);
  F_eDocImpressaoBoleto = janela;
  janela->ImpressaoBoletoPelaTelaTituloReceber = false;
  janela->Empresa = Numero(j_.Titulo(), "CODIGO_EMPRESA");
  struct TLibera {
    TF_eDocImpressaoBoleto* j;
    ~TLibera() {
      if (F_eDocImpressaoBoleto == j) F_eDocImpressaoBoleto = nullptr;
      j->Free();
    }
  } libera{janela};
  TF_eDocImpressaoBoleto::ImprimeBoletoGerado(Chave(), true);
}

bool TAbaBoletoTituloReceber::TemRecebimento() {
  return j_.TemHistoricoRecebimento && j_.TemHistoricoRecebimento();
}

bool TAbaBoletoTituloReceber::ValorModificado(double titulo) {
  Q_InstrucaoValor->Close();
  Q_InstrucaoValor->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(titulo);
  Q_InstrucaoValor->Open();
  return !Q_InstrucaoValor->IsEmpty();
}

double TAbaBoletoTituloReceber::ContaHomologacao() const {
  const data::TQuery& t = j_.Titulo();
  const double correspondente = Numero(t, "SEQ_CONTA_CORRESPONDENTE");
  return correspondente != 0 ? correspondente : Numero(t, "SEQUENCIAL_CONTA_CORRENTE");
}

TTelaBoletoReceber TAbaBoletoTituloReceber::Tela() {
  TF_Titulo_Receber_Novo& lista = j_.Lista();
  TTelaBoletoReceber tela;
  tela.ImprimeVisualiza = &lista.ImprimeVisualiza;
  tela.DataBase = &lista.ImpressaoBoletoDataBase;
  tela.Justificativa = &lista.ImpressaoBoletoJustificativa;
  tela.ValorDocumento = &lista.ImpressaoBoletoValorDocumento;
  tela.InsereInconsistencia = [&lista](const std::string& m, double t) {
    lista.InsereInconsistencia(m, t);
  };
  tela.DefineErroHomologacao = [this](bool e) { j_.vErroHomologacao = e; };
  tela.ReabreBoletos = [this] { ReabreBoletos(); };
  tela.LimpaMostrouTela = [this] { j_.vMostrouTelaImpressaoBoleto = false; };
  tela.PlanoContasUnificado = j_.plano_contas_unificado;
  tela.VerificaContaContabil = [this](const rtl::Variant& c) { j_.verifica_conta_contabil(c); };
  return tela;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto* TAbaBoletoTituloReceber::CriaDialogo() {
  return vcl::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&j_, Tela());
}

void TAbaBoletoTituloReceber::btnNovoBoletoClick() {
  if (j_.ImpressaoBoletoPelaTelaTituloReceber) {
    AtualizaLote();
    return;
  }
  // A title being typed is saved first: the slip is drawn from the stored row.
  if (j_.Titulo().Editing()) {
    j_.Grava();
    j_.Titulo().Edit();
  }
  if (!btnNovoBoleto->Enabled()) return;
  Atualiza();
}

void TAbaBoletoTituloReceber::Atualiza() {
  data::TQuery& t = j_.Titulo();
  const double chave = Chave();
  VerificaSituacaoNota(chave);
  if (TemRecebimento()) {
    MessageDlg(kJaRecebido, mtInformation, {mbOK});
    return;
  }
  if (ValorModificado(chave)) {
    MessageDlg(kValorModificado, mtInformation, {mbOK});
    return;
  }
  if (!BoletoHomologado(Texto(t, "NUMERO_CONTA"), true,
                        static_cast<std::int64_t>(Numero(t, "ID_ESPECIE_COBRANCA")),
                        static_cast<std::int64_t>(ContaHomologacao())))
    return;
  TF_Titulo_Receber_Novo_Detalhe_Boleto* d = CriaDialogo();
  bool novo = false;
  try {
    d->setSequencialTitulo(chave);
    d->habilitaOpcaoValorDocumento(
        !j_.Q_ParametrosVenda->IsEmpty() &&
        j_.Q_ParametrosVenda->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger() == 1);
    d->ShowModal();
    novo = d->getNovoBoletoGerado();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
  if (novo) ReabreBoletos();
}

void TAbaBoletoTituloReceber::AtualizaLote() {
  TF_Titulo_Receber_Novo& lista = j_.Lista();
  data::TQuery& t = j_.Titulo();
  t.DisableControls();
  TF_Titulo_Receber_Novo_Detalhe_Boleto* d = CriaDialogo();
  std::string parada;
  try {
    for (t.First(); !t.Eof() && parada.empty(); t.Next()) {
      if (Numero(t, "check") != 1 || Numero(t, "QTDE_BOLETOS") != 0) continue;
      const double chave = Chave();
      bool falhou = false;
      auto registra = [&](const std::string& m) {
        lista.InsereInconsistencia(m, chave);
        falhou = true;
      };
      {
        data::TQuery del(&Database1());
        del.SetSQLText(
            "delete from zelta_fin.titulo_receb_inconsistencia where sequencial_titulo_receber ="
            " :key");
        del.ParamByName("key")->SetAsFloat(chave);
        del.ExecSQL();
      }
      if (Texto(t, "TIPO_COBRANCA") != "CO") {
        registra(
            "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo "
            "Cobrança!");
      } else if (!Texto(t, "DATA_BAIXA").empty()) {
        registra("Não é permitido gerar boleto de títulos liquidados!");
      } else {
        try {
          VerificaSituacaoNota(chave);
        } catch (const rtl::Exception& e) {
          registra(e.what());
        }
        if (TemRecebimento()) {
          parada = kJaRecebido;
          break;
        }
        if (ValorModificado(chave)) {
          parada = kValorModificado;
          break;
        }
        if (Numero(t, "SEQUENCIAL_CONTA_CORRENTE") <= 0) {
          j_.vErroHomologacao = false;
          registra("Não foi informado a Conta Corrente no Título a Receber!");
        } else if (!BoletoHomologado(Texto(t, "NUMERO_CONTA"), false,
                                     static_cast<std::int64_t>(Numero(t, "ID_ESPECIE_COBRANCA")),
                                     static_cast<std::int64_t>(ContaHomologacao()))) {
          j_.vErroHomologacao = true;
          const std::string conta = TextoVariant(
              BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE",
                         t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value()));
          registra("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" " + conta +
                   " \", espécie de cobrança " +
                   rtl::FormatFloat("00000", Numero(t, "ID_ESPECIE_COBRANCA")) +
                   " e não será possível a emissão do boleto, por favor, contacte o "
                   "administrador do sistema!");
        }
      }
      if (falhou) continue;
      try {
        d->ImpressaoBoletoPelaTelaTituloReceber = true;
        d->setSequencialTitulo(chave);
        if (j_.vMostrouTelaImpressaoBoleto) {
          d->edtDataBase->SetDate(lista.ImpressaoBoletoDataBase);
          d->mmJustificativa->SetText(lista.ImpressaoBoletoJustificativa);
          d->rdgValorDocumento->SetItemIndex(lista.ImpressaoBoletoValorDocumento);
          if (lista.ImprimeVisualiza == "V")
            d->B_Visualiza->Click();
          else
            d->B_Imprime->Click();
          d->B_Sair->Click();
        } else {
          j_.vMostrouTelaImpressaoBoleto = true;
          d->HabilitaDesabilitaComponentes(lista.BoletosNovos > 0);
          d->ShowModal();
        }
      } catch (const rtl::EAbort&) {
      } catch (const std::exception& e) {
        registra(e.what());
      }
    }
  } catch (...) {
    d->Free();
    t.EnableControls();
    throw;
  }
  d->Free();
  t.EnableControls();
  if (!parada.empty()) throw rtl::Exception(parada);
}

void TAbaBoletoTituloReceber::btnEnviaClick() {
  if (!btnEnvia->Enabled()) return;
  if (qryTituloReceberBoleto->IsEmpty()) {
    PerguntaGerar();
    return;
  }
  if (MessageDlg("Deseja Gerar Notificação para o Título Selecionado?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  qryTituloReceberBoleto->First();
  const std::string caminho = TF_eDocImpressaoBoleto::carregarBoleto(Chave());
  if (caminho.empty()) throw rtl::Exception("Não foi possível ler o boleto armazenado do título.");
  const std::string nome = std::filesystem::path(caminho).filename().string();
  const data::TQuery& t = j_.Titulo();
  auto entidade = std::make_shared<TEntidade>();
  entidade->idEntidade = t.FieldByName("ID_ENTIDADE")->Value();
  auto tag = [&](const char* variavel, const std::string& valor) {
    entidade->adicionarTag(rtl::Variant(std::string(variavel)), rtl::Variant(valor));
  };
  for (const char* c : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP",
                        "EMPRESA_UF", "EMPRESA_CIDADE"})
    tag((std::string("<") + c + ">").c_str(), Texto(t, c));
  tag("<LISTA_ANEXO>", nome);
  tag("<CLIENTE_CNPJ>", Texto(t, "CLIENTE_CNPJ"));
  tag("<CLIENTE_RAZAO_SOCIAL>", Texto(t, "RAZAO_SOCIAL_CLIENTE"));
  tag("<RAZAO_SOCIAL_REPRESENTANTE>", Texto(t, "RAZAO_SOCIAL_REPRESENTANTE"));
  tag("<TITULO_NUMERO_NOTA>", Texto(t, "NOTA_SAIDA"));
  tag("<TITULO_DATA_VENCIMENTO>", Texto(t, "DATA_VENCIMENTO"));
  for (const char* v :
       {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
        "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
        "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
        "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
    tag(v, "");
  const double empresa = Numero(t, "CODIGO_EMPRESA");
  auto* notify = vcl::Create<TF_Notify>(&j_);
  struct TLibera {
    TF_Notify* n;
    std::string arquivo;
    ~TLibera() {
      n->Free();
      std::error_code ec;
      std::filesystem::remove(arquivo, ec);
    }
  } libera{notify, caminho};
  notify->gerenciarNotificacoes(1, "ZELTA_VEN.ENTIDADE", {entidade}, empresa, true);
  TAnexo anexo;
  anexo.caminhoArquivo = rtl::Variant(caminho);
  anexo.nomeArquivo = rtl::Variant(nome);
  anexo.tamanhoArquivo = rtl::Variant(TF_Notify::getTamanhoArquivoFormatado(caminho));
  anexo.idEntidade = rtl::Variant(0LL);
  notify->adicionarAnexo(anexo, 0);
  data::TQuery p(&Database1());
  p.SetSQLText(
      "SELECT ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO FROM ZELTA_FIN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E");
  p.ParamByName("E")->SetAsFloat(empresa);
  p.Open();
  if (!p.Eof() && Numero(p, "ENVIAR_EMAIL_BOLETO") == 1) {
    data::TQuery a(&Database1());
    a.SetSQLText(
        "SELECT ASSUNTO, MENSAGEM FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID"
        " AND ID_PROCESSO_NOTIFICACAO = 1");
    a.ParamByName("ID")->SetValue(p.FieldByName("ID_AUTO_TEXTO")->Value());
    a.Open();
    if (!a.Eof()) {
      notify->edtAssunto->SetText(Texto(a, "ASSUNTO"));
      notify->meMensagens->Lines()->Clear();
      notify->meMensagens->Lines()->Add(Texto(a, "MENSAGEM"));
    }
  }
  notify->ShowModal();
}

void TAbaBoletoTituloReceber::ComplementaOuSubstitui(const std::string& processo) {
  auto* c = vcl::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      &j_, j_.Titulo(), j_.nUtilizaEmpresaLocal, Tela());
  try {
    c->v_origem_processo = processo;
    if (processo == "S") c->SetCaption("Título a Receber Detalhe - Boleto Substituto");
    c->ShowModal();
  } catch (...) {
    c->Free();
    throw;
  }
  c->Free();
  data::TQuery& t = j_.Titulo();
  if (!t.Editing()) t.Edit();
  t.FieldByName("VALOR_ABERTO")
      ->SetValue(BuscaValor("ZELTA_FIN.TITULO_RECEBER",
                            "ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(Sequencial_Titulo_Receber)",
                            "SEQUENCIAL_TITULO_RECEBER", rtl::Variant(Chave())));
  j_.FormShow(&j_);
}

bool TAbaBoletoTituloReceber::PodeSubstituirBoleto(const std::string& tipo) {
  if (qryTituloReceberBoleto->IsEmpty()) {
    MessageDlg(kSemBoletoComplemento, mtInformation, {mbOK});
    return false;
  }
  const double chave = Chave();
  VerificaSituacaoNota(chave);
  Q_VerficaConversao->Close();
  Q_VerficaConversao->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  Q_VerficaConversao->Open();
  if (!Q_VerficaConversao->IsEmpty()) {
    MessageDlg("Não é permitido gerar um Boleto " + tipo +
                   " de um Título que foi originado de um Boleto Substituto ou Complementar! ",
               mtError, {mbOK});
    rtl::Abort();
  }
  return true;
}

void TAbaBoletoTituloReceber::btnComplementarClick() {
  if (!btnComplementar->Enabled() || !PodeSubstituirBoleto("Complementar")) return;
  const double chave = Chave();
  if (!TemRecebimento()) {
    MessageDlg(
        "Operação não permitida porque o título não possui histórico de recebimento! Por "
        "favor utilize a opção Substituir!",
        mtInformation, {mbOK});
    return;
  }
  Q_RetiradaBanco->Close();
  Q_RetiradaBanco->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  Q_RetiradaBanco->Open();
  if (Numero(*Q_RetiradaBanco, "RETIRADA") == 1 && Numero(j_.Titulo(), "VALOR_ATUALIZADO") > 0) {
    ComplementaOuSubstitui("C");
    return;
  }
  MessageDlg("Operação não permitida! O título não possui a instrução (" +
                 Texto(*j_.Q_ParametrosVenda, "CODIGO_INSTRUCAO_CANCELAMENTO") +
                 ") de retirada do banco, ou já está baixado. Por favor verifique!",
             mtInformation, {mbOK});
}

void TAbaBoletoTituloReceber::btnSubstituirBoletoClick() {
  if (!btnSubstituirBoleto->Enabled() || !PodeSubstituirBoleto("Substituto")) return;
  const double chave = Chave();
  if (TemRecebimento()) {
    MessageDlg(kJaRecebido, mtInformation, {mbOK});
    return;
  }
  Q_RetiradaBanco->Close();
  Q_RetiradaBanco->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  Q_RetiradaBanco->Open();
  const double retirada = Numero(*Q_RetiradaBanco, "RETIRADA");
  const double atualizado = Numero(j_.Titulo(), "VALOR_ATUALIZADO");
  if (retirada == 1 && atualizado > 0) {
    ComplementaOuSubstitui("S");
    return;
  }
  if (retirada != 0) {
    if (atualizado == 0)
      MessageDlg("Operação não permitida porque o título já foi baixado. Por favor verifique!",
                 mtInformation, {mbOK});
    return;
  }
  MessageDlg("Operação não permitida! O título não possui a instrução (" +
                 Texto(*j_.Q_ParametrosVenda, "CODIGO_INSTRUCAO_CANCELAMENTO") +
                 ") de retirada do banco. Por favor verifique!",
             mtInformation, {mbOK});
}

void TAbaBoletoTituloReceber::btnVisualizaBoletoSerasaClick() {
  if (!j_.Historico) return;
  data::TQuery& s = *j_.Historico->Q_BoletoSerasa;
  if (s.IsEmpty()) return;
  if (Texto(s, "DATA_FECHAMENTO").empty() && Texto(s, "USUARIO_FECHAMENTO").empty()) {
    MessageDlg("Atenção! Não é possivel visualizar o boleto pois a remessa " +
                   Texto(s, "NUMERO_REMESSA") + " ainda não foi fechada. Por favor, verifique!",
               mtError, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant item = s.FieldByName("ID_SERASA_PEFIN_ITEM")->Value();
  const rtl::Variant dataBase = s.FieldByName("DATA_BASE")->Value();
  data::TDatabase& db = Database1();
  // One transaction of its own: the temporary title, its slip and its removal stay or go
  // together, and nothing the caller had pending is committed by it.
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de visualizar o boleto.");
  db.StartTransaction();
  try {
    data::TQuery bloco(&db);
    bloco.SetSQLText(
        "declare v_titulo number; begin v_titulo :="
        " ZELTA_FIN.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item); end;");
    bloco.ParamByName("p_id_serasa_pefin_item")->SetValue(item);
    bloco.ExecSQL();
    const rtl::Variant gerado = BuscaValor(
        "ZELTA_FIN.SERASA_PEFIN_ITEM", "SEQUENCIAL_TITULO_GERADO", "ID_SERASA_PEFIN_ITEM", item);
    if (gerado.IsNull())
      throw rtl::Exception("O título temporário do boleto do comunicado não foi gerado.");
    LimpaClausulaIn(10);
    InsereClausulaIn(10, gerado);
    auto* janela = vcl::Create<TF_eDocImpressaoBoleto>(&j_);
    struct TLibera {
      TF_eDocImpressaoBoleto* j;
      ~TLibera() {
        if (F_eDocImpressaoBoleto == j) F_eDocImpressaoBoleto = nullptr;
        j->Free();
      }
    } libera{janela};
    F_eDocImpressaoBoleto = janela;
    janela->ImpressaoBoletoPelaTelaTituloReceber = j_.ImpressaoBoletoPelaTelaTituloReceber;
    janela->ID_SERASA_PEFIN_ITEM = item.AsFloat();
    janela->Imprimir = 0;
    janela->Empresa = Numero(j_.Titulo(), "CODIGO_EMPRESA");
    janela->GerarBoleto("M", "N", 0, dataBase.IsNull() ? rtl::TDateTime{} : dataBase.AsDateTime(),
                        "", true, true, false);
    data::TQuery d(&db);
    d.SetSQLText(
        "delete from zelta_fin.titulo_receber where sequencial_titulo_receber ="
        " :sequencial_titulo_gerado");
    d.ParamByName("sequencial_titulo_gerado")->SetValue(gerado);
    d.ExecSQL();
    data::TQuery u(&db);
    u.SetSQLText(
        "update zelta_fin.serasa_pefin_item set sequencial_titulo_gerado = null"
        " where id_serasa_pefin_item = :id_serasa_pefin_item");
    u.ParamByName("id_serasa_pefin_item")->SetValue(item);
    u.ExecSQL();
    db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  j_.Historico->AbreConsultasTitulo();
}
