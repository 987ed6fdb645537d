import QtQuick
import Tessel.Tutorials

Okey101Tutorial {
    objectName: "Okey101Tutorial"
}
