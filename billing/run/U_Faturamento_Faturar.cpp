// The billing main window: the billing run.
#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/routines/Consulta.h"
#include "billing/run/BoletosRomaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/run/ExpedicaoPedido.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/GerenciadorEdocFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/reports/U_Preview.h"
#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/detail/U_Faturamento_Consulta_Pedidos.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "edoc/manager/ConsultaClienteSefaz.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/run/U_Faturamento_Componentes.h"

using namespace vcl;
using namespace montagem_faturamento;

// ------------------------------------------------------------------ billing run

namespace {

// Routes and steps that hand the load to windows of parts not built yet: the load is not billed.
constexpr const char* kSemVerificaPeso =
    "A diferença de peso deste romaneio está fora da tolerância e precisa ser liberada na "
    "Verificação de Pesos, que ainda não está disponível nesta versão. O romaneio não foi "
    "faturado.";

constexpr const char* kRomaneioNaoApto =
    "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".";

bool FrigorificoOuSaboaria(const std::string& ramo) {
  std::string r = rtl::UpperCase(ramo);
  return r == "FRIG" || r == "SOAP";
}

}  // namespace

rtl::TDateTime TF_Faturamento::DataFaturamento() const {
  return rtl::DateOf(FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->Date()
                                                            : AdrockDateTimeEdit3->Date());
}

void TF_Faturamento::b_faturarClick(TObject*) {
  int marcados = QtdeRomaneiosSelecionados();
  if (marcados == 0)
    Para({tmAviso, "", "Não foi selecionado um romaneio para gerar as notas fiscais."});
  if (marcados > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."});
  rtl::Variant romaneio;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    romaneio = Q_Romaneio->FieldByName(Romaneio->FieldName)->Value();
    break;
  }
  // A load no longer in the list is silently left alone.
  if (romaneio.IsNull() || !Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  std::int64_t numero = romaneio.AsInteger();
  rtl::Variant forma = LeConfiguracao("forma_faturamento");
  forma_faturamento = forma.IsNull() ? "" : forma.AsString();
  auto campo = [this](const char* nome) { return Q_Romaneio->FieldByName(nome); };

  if (Parametro("HORA_SAIDA_FATURAMENTO") == "1") {
    std::string saida = rtl::Trim(campo("HORARIO_SAIDA")->AsString());
    if (saida.empty() || saida == "0")
      Para({tmAviso, "",
            "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."});
    if (campo("EXPORTACAO")->AsInteger() == 1 &&
        rtl::Trim(campo("HORARIO_SAIDA_REMESSA")->AsString()).empty())
      Para({tmAviso, "",
            "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio "
            "antes de faturar\"."});
  }
  if (campo("TIPO_ROMANEIO")->AsString() != kRomaneioApto) Para({tmAviso, "", kRomaneioNaoApto});
  if (FparametroControleDataFaturamento == 1) {
    AtualizaControleData();
    std::string situacao = Q_ControleDataFaturamento->IsEmpty()
                               ? ""
                               : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
    if (situacao == "F")
      Para({tmAviso, "", "Operação não permitida! A Data de Faturamento escolhida está Fechada!"});
    if (situacao != "A")
      Para(
          {tmAviso, "", "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"});
  }
  TContagemSefaz sefaz = ContaConsultaSefaz(numero);
  if (sefaz.ConsultaSefaz > 0 || sefaz.GerarNotaRemessa > 0)
    ExigeConsultaSefazRomaneio(TVarianteConsultaSefaz::Faturamento, static_cast<double>(numero),
                               true,
                               "OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + std::to_string(numero) +
                                   ") possui Cliente(s) Bloqueado(s). ",
                               "Existem pedidos que não puderam ser consultados na Sefaz. Deseja "
                               "Liberar o Romaneio para Faturar?");
  try {
    GeraArquivosFaturamento(static_cast<double>(numero));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtError, {mbOK});
  }
  std::int64_t antecipado = FaturamentoAntecipadoRomaneio(numero);
  if (UtilizaICMSSTRet(static_cast<double>(numero)) > 0 &&
      !VerificaICMSRetido(static_cast<double>(numero))) {
    if (MessageDlg("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST "
                   "Retido Anteriormente, porém não foi encontrado quantidade suficiente destes "
                   "produtos nas Notas de Entrada! Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      rtl::Abort();
    GeraLogZelta(static_cast<double>(numero));
  }
  if (antecipado != 0)
    faturamentoAntecipado();
  else if (forma_faturamento != "P")
    faturar();
  else
    MostraConsultaPedidos(numero, [this] { return faturar(); });
  LimpaEnvioArquivoFaturamento(static_cast<double>(numero));
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1")
    Timer1->SetEnabled(true);
  else
    AtualizaListaRomaneios(static_cast<double>(numero));
}

bool TF_Faturamento::faturar() {
  Timer1->SetEnabled(false);
  auto campo = [this](const char* nome) { return Q_Romaneio->FieldByName(nome); };
  std::int64_t romaneio = campo("SEQUENCIAL_ROMANEIO")->AsInteger();
  std::string numero = std::to_string(romaneio);

  // Exported quantities must be what is billed.
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_ItemPedidoExportacao->Open();
  for (; !Q_ItemPedidoExportacao->Eof(); Q_ItemPedidoExportacao->Next()) {
    data::TQuery& e = *Q_ItemPedidoExportacao;
    std::string descricao = e.FieldByName("DESCRICAO_PRODUTO")->AsString();
    Q_ValidaPedidoSemLeitor->Close();
    Q_ValidaPedidoSemLeitor->ParamByName("sequencial_pedido")
        ->SetValue(e.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_ValidaPedidoSemLeitor->ParamByName("sequencial_produto")
        ->SetValue(e.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Q_ValidaPedidoSemLeitor->Open();
    if (Q_ValidaPedidoSemLeitor->IsEmpty())
      Para({tmAviso, "",
            "ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!"});
    double peso = Q_ValidaPedidoSemLeitor->FieldByName("QUANTIDADE_PESO")->AsFloat();
    double exportada = e.FieldByName("QUANTIDADE_EXPORTADA")->AsFloat();
    if (rtl::RoundDecimal(peso, 3) != rtl::RoundDecimal(exportada, 3))
      Para({tmAviso, "",
            "ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
                rtl::FloatToStr(peso) + " ) e a quantidade exportada de ( " +
                rtl::FloatToStr(exportada) + " ) !"});
  }

  if (Parametro("FECHAMENTO_FRETE_FATURAMENTO") == "1") {
    if (FreteSemValor(romaneio))
      Para({tmAviso, "", "ATENÇÃO! Valor do Frete não informado no Romaneio."});
    if (campo("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0 &&
        campo("DATA_FECHAMENTO_FRETE")->IsNull())
      Para({tmAviso, "",
            "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
            "faturamento do Romaneio: " +
                numero});
  }

  bool frigorifico =
      FrigorificoOuSaboaria(RamoAtividadeEmpresa(campo("CODIGO_EMPRESA")->AsInteger()));
  bool distribuicaoAutomatica = Parametro("DISTRIBUICAO_ZAVARUDI") == "A";
  bool zavarudi = campo("ZAVARUDI")->AsInteger() > 0;
  bool distribuir = campo("DISTRIBUIR")->AsString() == "C";
  if (distribuicaoAutomatica && (zavarudi || (distribuir && frigorifico))) {
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    Q_Distribuicao->Open();
    if (Q_Distribuicao->IsEmpty()) {
      ShowMessage("É necessário fazer a distribuição! ");
      rtl::Abort();
    }
  }

  if (rtl::StrToIntDef(Parametro("DESABILITAR_PESAGEM_BALANCAO"), 0) == 0) {
    if (campo("ID_PESAGEM")->IsNull() && campo("OBRIGA_CONFERENCIA_PESAGEM")->AsInteger() > 0)
      Para({tmErro, "",
            "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe "
            "a pesagem para continuar com o faturamento!"});
    if (!campo("ID_PESAGEM")->IsNull()) {
      std::int64_t pesagem = campo("ID_PESAGEM")->AsInteger();
      if (std::optional<std::string> dia = PesagemSemPesoBruto(pesagem))
        Para({tmAviso, "",
              "ATENÇÃO! A Pesagem número " + std::to_string(pesagem) + " do dia " + *dia +
                  " não possui \"Peso Bruto\" informado!"});
    }
  }

  // The weight difference is stored (and committed) whether or not the run goes on.
  Q_Pesagem->Close();
  Q_Pesagem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_Pesagem->Open();
  if (!Q_Pesagem->IsEmpty() && !Q_Pesagem->FieldByName("ID_PESAGEM")->IsNull()) {
    std::int64_t pesagem = Q_Pesagem->FieldByName("ID_PESAGEM")->AsInteger();
    auto limite = [this](const char* coluna) {
      return Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                 ? Q_Parametros->FieldByName(coluna)->AsFloat()
                 : 0.0;
    };
    double maximo = limite("PESO_MAXIMO_BALANCAO");
    double minimo = limite("PESO_MINIMO_BALANCAO");
    for (data::TQuery* q : {Q_PesoRomaneios, Q_PesoTipoFrota}) {
      q->Close();
      q->ParamByName("ID_PESAGEM")->SetAsInteger(pesagem);
      q->Open();
    }
    if (!Q_PesoTipoFrota->IsEmpty()) {
      maximo = Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
      minimo = Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
    }
    double diferenca =
        rtl::RoundDecimal(Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat() -
                              Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat(),
                          3);
    bool fora = diferenca > maximo || diferenca < -minimo;
    GravaDiferencaPeso(fora ? diferenca : 0, static_cast<double>(pesagem));
  }
  TLiberacaoPeso liberacao = LeLiberacaoPeso(romaneio);
  if (liberacao.Diferenca != 0 && liberacao.TemPesagem && !liberacao.Liberado) {
    if (!VerificaPesoDisponivel()) Para({tmAviso, "", kSemVerificaPeso});
    TForm* verifica = CriaVerificaPeso();
    TModalResult resultado = mrNone;
    try {
      resultado = verifica->ShowModal();
    } catch (...) {
      verifica->Free();
      F_VerificaPeso = nullptr;
      throw;
    }
    verifica->Free();
    F_VerificaPeso = nullptr;
    if (resultado != mrOk) rtl::Abort();
  }

  TContagemPedidos pedidos = ContaPedidosPendentes(romaneio);
  if (pedidos.Total == pedidos.Pendentes) {
    MessageDlg(
        "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
        "necessário que haja pelo menos um pedido Aprovado.",
        mtWarning, {mbOK});
    return false;
  }

  // Steps that need windows not built yet refuse the load before anything is written.
  bool linhaDigitavel = Parametro("INCLUIR_LINHA_DIGITAVEL_DANFE") == "1";
  const std::int64_t quantidadeBoletos = campo("QUANTIDADE_BOLETOS")->AsInteger();
  auto distribuiRomaneio = [&] {
    if (!frigorifico) return false;
    Q_ValidaRomaneio->Close();
    Q_ValidaRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    Q_ValidaRomaneio->Open();
    return zavarudi || distribuir || Q_ValidaRomaneio->FieldByName("DISTRIBUIR")->AsString() == "C";
  };

  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, mbYesNo) != mrYes)
    return false;

  rtl::TDateTime data = DataFaturamento();
  std::int64_t empresa = campo("CODIGO_EMPRESA")->AsInteger();
  data::TDatabase& db = Database1();
  const rtl::TDateTime listaDe = Q_Romaneio->ParamByName("DATA_INICIAL")->AsDateTime();
  const rtl::TDateTime listaAte = Q_Romaneio->ParamByName("DATA_FINAL")->AsDateTime();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    // Another workstation may have billed the load since the list was read: its situation is
    // read again under the load's lock, and a load no longer ready is refused, nothing written.
    if (!TravaRomaneio(romaneio) ||
        SituacaoRomaneio(romaneio, listaDe, listaAte) != kRomaneioApto) {
      db.Rollback();
      Para({tmAviso, "", kRomaneioNaoApto});
    }
    LblMensagem->SetVisible(linhaDigitavel);
    LblMensagem->SetCaption("Gerando o Faturamento...");
    Application->ProcessMessages();
    std::vector<std::int64_t> romaneios =
        frigorifico ? RomaneioEFilhos(romaneio) : std::vector<std::int64_t>{romaneio};
    for (std::int64_t r : romaneios) {
      if (frigorifico)
        GeraFaturamento(r, data);
      else
        GeraFaturamento(r);
    }
    Q_ContaTipoParametroCR->Close();
    Q_ContaTipoParametroCR->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    Q_ContaTipoParametroCR->Open();
    if (Q_ContaTipoParametroCR->FieldByName("QUANTIDADE_CONTAS")->AsInteger() <= 0 &&
        linhaDigitavel && quantidadeBoletos > 0) {
      LblMensagem->SetCaption("Atualizando Linha Digitável...");
      LblMensagem->SetCaption("Gerando Boleto para os Títulos do Romaneio " + numero + " ...");
      Application->ProcessMessages();
      GeraBoletosRomaneio(true, static_cast<double>(romaneio));
      AtualizaLinhaDigitavel(romaneio, empresa);
    }
    AtualizaNumeroTitulos(romaneio);
    if (distribuiRomaneio() && distribuicaoAutomatica) {
      // One invoice per distribution of the load's orders, made by the database.
      distribuido = true;
      data::TQuery zavarudi(&db);
      zavarudi.SetSQLText(
          "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZAVARUDI(:sequencial_romaneio, :data); END;");
      zavarudi.ParamByName("sequencial_romaneio")->SetAsInteger(romaneio);
      zavarudi.ParamByName("data")->SetAsDateTime(data);
      zavarudi.ExecSQL();
      AtualizaNumeroTitulosZavarudi(romaneio);
    } else if (distribuiRomaneio()) {
      if (MessageDlg("Deseja distribuir?", mtConfirmation, mbYesNo) == mrYes) {
        distribuido = true;
        // The invoices built by hand belong to this run: its commit keeps them, its rollback
        // removes them.
        db.HoldTransaction(true);
        struct Solta {
          data::TDatabase& db;
          ~Solta() { db.HoldTransaction(false); }
        } solta{db};
        F_Gera_Nota_Saida = Create<TF_Gera_Nota_Saida>(this);
        struct Libera {
          ~Libera() {
            F_Gera_Nota_Saida->Free();
            F_Gera_Nota_Saida = nullptr;
          }
        } libera;
        F_Gera_Nota_Saida->Carga = CargaNota();
        F_Gera_Nota_Saida->ShowModal();
      } else {
        distribuido = false;
      }
    }
    if (GeraMDFeAutomatico(static_cast<double>(empresa)))
      for (std::int64_t r : romaneios) GeraMDFeRomaneio(r);
    NotificaWebhookFaturamento(numero, "I");
    if (db.InTransaction()) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  LblMensagem->SetCaption("Processamento Concluído!");
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  LblMensagem->SetVisible(false);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  return true;
}

bool TF_Faturamento::FaturaAntecipadoSeApto(std::int64_t romaneio, double nota) {
  // As in the run: the load is read again under its lock, and one another workstation billed
  // since the list was read is left alone. A load released for billing stays ready in the list
  // after an advance billing (it has no invoice of its own): its orders tell.
  const rtl::TDateTime de = Q_Romaneio->ParamByName("DATA_INICIAL")->AsDateTime();
  const rtl::TDateTime ate = Q_Romaneio->ParamByName("DATA_FINAL")->AsDateTime();
  bool apto = false;
  EmTransacao([&] {
    apto = TravaRomaneio(romaneio) && SituacaoRomaneio(romaneio, de, ate) == kRomaneioApto &&
           ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"
                         " WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'A'",
                         {{"R", rtl::Variant(romaneio)}})
                   .AsInteger() > 0;
    if (!apto) return;
    ExecutaComando(
        "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO,"
        " :NOTA_ANTECIPADA); END;",
        {{"SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)}, {"NOTA_ANTECIPADA", rtl::Variant(nota)}});
  });
  return apto;
}

void TF_Faturamento::faturamentoAntecipado() {
  auto* escolha = Create<TF_FaturamentoAntecipadoContainer>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{escolha};
  escolha->Romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  escolha->txtEmpresa->SetCaption(
      NomeEmpresa(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsInteger()));
  if (escolha->ShowModal() != mrOk) return;
  if (escolha->SequencialNotaFiscalAntecipada == 0)
    MessageDlg("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.",
               mtError, {mbOK});
  else if (!FaturaAntecipadoSeApto(escolha->Romaneio, escolha->SequencialNotaFiscalAntecipada)) {
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Para({tmAviso, "", kRomaneioNaoApto});
  }
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
  return static_cast<int>(::UtilizaICMSSTRet(static_cast<std::int64_t>(ARomaneio)));
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
  return ::VerificaICMSRetido(static_cast<std::int64_t>(ASequencial),
                              static_cast<double>(EmpresaEscolhida()),
                              [this](std::int64_t produto) { return RetornaMaterial(produto); });
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
  return ::ExisteQtdSuficiente(AQtd, AMaterial, AEmpresa);
}

void TF_Faturamento::GeraLogZelta(double romaneio) {
  rtl::Variant ativa = LeConfiguracao("ativa_log_auditoria");
  if (ativa.IsNull() || ativa.AsInteger() != 0) return;
  Q_Log_Zelta->ParamByName("FORM")->SetValue(rtl::Variant(std::string("F_Faturamento")));
  Q_Log_Zelta->ParamByName("ACTION")->SetValue(rtl::Variant(std::string("Insert")));
  Q_Log_Zelta->ParamByName("OBSERVACAO")
      ->SetValue(rtl::Variant(
          "SEQUENCIAL_ROMANEIO " + rtl::FloatToStr(romaneio) +
          " - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
          "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada."));
  for (const char* nulo : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"})
    Q_Log_Zelta->ParamByName(nulo)->SetValue(rtl::Variant());
  Q_Log_Zelta->ExecSQL();
}

void TF_Faturamento::GravaDiferencaPeso(double diferenca, double idPesagem) {
  ::GravaDiferencaPeso(diferenca, static_cast<std::int64_t>(idPesagem));
}

void TF_Faturamento::GeraArquivosFaturamento(double romaneio) {
  data::TQuery arquivos(&Database1());
  AbreArquivosFaturamento(arquivos, static_cast<std::int64_t>(romaneio));
  for (; !arquivos.Eof(); arquivos.Next())
    ExecutaImpressao(TOrigemImpressao::ArquivoFaturamento,
                     rtl::Trim(arquivos.FieldByName("COMANDO")->AsString()),
                     static_cast<data::TQuery*>(&arquivos));
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double romaneio) {
  ::LimpaEnvioArquivoFaturamento(static_cast<std::int64_t>(romaneio));
}

bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa) {
  return ::GeraMDFeAutomatico(codigoEmpresa);
}

void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio) {
  GeraBoletosNotasRomaneio(*Q_Notas, *Q_Documentos_Financeiros, somenteLinhaDigitavel,
                           static_cast<std::int64_t>(romaneio));
}

bool TF_Faturamento::BoletosHomologadosRomaneio() {
  return BoletosHomologadosNotas();
}

bool TF_Faturamento::PossuiReclassificacao(double romaneio) {
  return ::PossuiReclassificacao(romaneio);
}

void TF_Faturamento::NotificaWebhookFaturamento(const std::string& romaneio,
                                                const std::string& operacao) {
  if (!PossuiReclassificacao(TextoParaValor(romaneio, 0)) ||
      !RecursoIntegracaoHabilitado("QuorvexWebhooks", "Reclassificacao"))
    return;
  try {
    TReclassificacao reclassificacao;
    std::string resultado = reclassificacao.Post_Reclassificacao(romaneio, operacao, "FAT", "N");
    if (resultado != "OK") throw rtl::Exception(resultado);
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao comunicar com o WebHooks \r") + e.what());
  }
}
