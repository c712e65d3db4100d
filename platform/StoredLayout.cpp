#include "platform/StoredLayout.h"

#include "platform/EventBinding.h"
#include "platform/Image.h"
#include "platform/Timer.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QUiLoader>
#include <QXmlStreamReader>

namespace platform {

namespace {

// Creates the form itself for the layout's root and our own controls by class name. It must
// not throw (the loader is built without exceptions): faults are noted and raised afterwards.
class FormLoader : public QUiLoader {
public:
    explicit FormLoader(Form& form)
        : m_form(form)
    {
    }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = nullptr;
        if (!parent) {
            if (className != QLatin1String(m_form.metaObject()->className()))
                faults << QStringLiteral("its root is a %1, not a %2")
                              .arg(className, QLatin1String(m_form.metaObject()->className()));
            widget = &m_form;
        } else if (className == QLatin1String("Image")) {
            widget = new Image(parent);
        } else if (className == QLatin1String("Timer")) {
            widget = new Timer(parent);
        } else {
            return QUiLoader::createWidget(className, parent, name);
        }
        widget->setObjectName(name);
        return widget;
    }

    QStringList faults;

private:
    Form& m_form;
};

// What the loader leaves out: the root's position and the first tab stop.
struct RootSettings {
    QRect geometry;
    QString firstTabStop;
};

int readNumber(QXmlStreamReader& xml)
{
    return xml.readElementText().toInt();
}

QRect readRect(QXmlStreamReader& xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("x"))
            rect.moveLeft(readNumber(xml));
        else if (xml.name() == QLatin1String("y"))
            rect.moveTop(readNumber(xml));
        else if (xml.name() == QLatin1String("width"))
            rect.setWidth(readNumber(xml));
        else if (xml.name() == QLatin1String("height"))
            rect.setHeight(readNumber(xml));
        else
            xml.skipCurrentElement();
    }
    return rect;
}

RootSettings readRootSettings(const QByteArray& layout)
{
    RootSettings settings;
    QXmlStreamReader xml(layout);
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // <ui> is depth 1, the root <widget> depth 2 and its own properties depth 3.
        if (depth == 3 && xml.name() == QLatin1String("property")
            && xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry")) {
            if (xml.readNextStartElement() && xml.name() == QLatin1String("rect"))
                settings.geometry = readRect(xml);
            xml.skipCurrentElement();
            --depth;
        } else if (xml.name() == QLatin1String("tabstop") && settings.firstTabStop.isEmpty()) {
            settings.firstTabStop = xml.readElementText();
            --depth;
        }
    }
    return settings;
}

// Warnings the loader prints ("Designer: ...") are faults of the layout.
QStringList* loadWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (loadWarnings && type != QtDebugMsg && type != QtInfoMsg)
        *loadWarnings << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

bool isBinding(const QObject& object, const QByteArray& property)
{
    return (property == "OnClick" && qobject_cast<const QAbstractButton*>(&object))
        || (property == "OnTimer" && qobject_cast<const Timer*>(&object));
}

void checkDynamicProperties(const QObject& object, QStringList& faults)
{
    for (const QByteArray& property : object.dynamicPropertyNames()) {
        if (!property.startsWith("_q_") && !isBinding(object, property))
            faults << QStringLiteral("%1 has no property %2")
                          .arg(object.objectName(), QString::fromLatin1(property));
    }
}

// Labels take the size of their captions and edit boxes the height of their font; the
// layout holds the sizes at the design font.
void fitToFont(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->adjustSize();
    else if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->resize(edit->width(), edit->sizeHint().height());
}

// An edit box's undo history would grow with every edit for as long as the program runs; it
// is dropped each time an edit is finished (the box loses the focus or takes Enter).
void forgetFinishedEdits(QWidget& widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
            if (edit->isUndoAvailable() || edit->isRedoAvailable())
                edit->setText(edit->text());
        });
}

void bindEvents(Form& form, QObject& object)
{
    const QVariant onClick = object.property("OnClick");
    if (onClick.isValid()) {
        const int handler = handlerIndex(form, onClick.toString(), object.objectName(), "click");
        QObject::connect(qobject_cast<QAbstractButton*>(&object), &QAbstractButton::clicked, &form,
            [&form, handler, &object] { dispatchEvent(form, handler, &object); });
    }
    const QVariant onTimer = object.property("OnTimer");
    if (onTimer.isValid()) {
        const int handler = handlerIndex(form, onTimer.toString(), object.objectName(), "tick");
        QObject::connect(qobject_cast<Timer*>(&object), &Timer::timeout, &form,
            [&form, handler, &object] { dispatchEvent(form, handler, &object); });
    }
}

QByteArray readLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QString storedLayoutPath(const char* formClassName)
{
    return QStringLiteral(":/forms/%1.ui").arg(QLatin1String(formClassName));
}

void loadStoredLayout(Form& form, bool layoutRequired)
{
    const char* className = form.metaObject()->className();
    const QString path = storedLayoutPath(className);
    const QByteArray layout = readLayout(path);
    if (layout.isEmpty()) {
        if (layoutRequired)
            throw Exception(std::string("Resource ") + className + " not found (" + path.toStdString()
                + "): every form needs its own stored layout");
        return;
    }

    FormLoader loader(form);
    QStringList warnings;
    loadWarnings = &warnings;
    previousHandler = qInstallMessageHandler(collectWarning);
    QBuffer buffer;
    buffer.setData(layout);
    QWidget* root = loader.load(&buffer, nullptr);
    qInstallMessageHandler(previousHandler);
    loadWarnings = nullptr;

    QStringList faults = loader.faults + warnings;
    if (root != &form)
        faults << QStringLiteral("it could not be read");
    checkDynamicProperties(form, faults);
    const auto controls = form.findChildren<QWidget*>();
    for (QWidget* control : controls)
        checkDynamicProperties(*control, faults);
    if (!faults.isEmpty())
        throw Exception(std::string("The stored layout of ") + className
            + " is faulty: " + faults.join(QStringLiteral("; ")).toStdString());

    const RootSettings settings = readRootSettings(layout);
    form.setGeometry(settings.geometry);
    for (QWidget* control : controls) {
        fitToFont(*control);
        forgetFinishedEdits(*control);
        bindEvents(form, *control);
    }
    if (auto* first = form.findChild<QWidget*>(settings.firstTabStop))
        first->setFocus();
}

} // namespace platform
